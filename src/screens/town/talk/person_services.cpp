/*
 * Carries out what a person offers, on behalf of the screen that owns it. Begin stores the visit,
 * ListServices tells the screen which buttons to make, and Open starts the chosen service. The
 * shop and an accepted card bet suspend the screen; the others work through dialogs laid over it.
 * The person is read from the stored visit, so Begin must come before Open.
 */
#include "screens/town/talk/person_services.h"

#include <array>
#include <cstdint>

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "game/roles/screen_roles.h"
#include "ui/state.h"

namespace {

// An interior fills its buttons in this order, so when they run out the later entries are the ones
// dropped.
constexpr auto kOffers = std::to_array<ServiceOffer>({{Service::Shop, "Buy/sell"},
                                                      {Service::Training, "Training"},
                                                      {Service::Repair, "Repair"},
                                                      {Service::Enchanting, "Enchant"},
                                                      {Service::Room, "Sleep"},
                                                      {Service::Cards, "Cards"}});

// For each tenth of the host's price factor.
constexpr int64_t kRoomPrice = 5;

bool IsIndoors(const SNpc& person) { return !person.interiorName.empty(); }

}  // namespace

std::vector<ServiceOffer> ListServices(const SNpc& person) {
  std::vector<ServiceOffer> offers;
  for (const ServiceOffer& offer : kOffers) {
    if (offer.service == Service::Room && !IsIndoors(person)) continue;
    if (person.Offers(offer.service)) offers.push_back(offer);
  }
  return offers;
}

int GetRoomPrice(const SNpc& host, const SPlayer& player, const GameContent& content) {
  // The product is formed in 64 bits and then limited to the range of int, so a huge factor cannot
  // wrap round. A factor of 20 gives 5 * 20 = 100 before bargaining.
  return player.GetTradeValue(SaturateTo<int>(kRoomPrice * host.GetPriceFactor(content)),
                              Trade::PlayerPays);
}

PersonServices::PersonServices(SState& screen, GameContext& context)
    : screen_(screen), context_(context) {}

void PersonServices::Begin(const PersonParams& visit) {
  visit_ = visit;
  hasSlept_ = false;
}

StateCode PersonServices::Open(Service service) {
  switch (service) {
    // The whole visit goes along because the stock is found through its map and object.
    case Service::Shop: return screen_.SuspendFor(StateCode::Shop, visit_);
    case Service::Training: OpenTraining(); break;
    case Service::Repair: OpenRepair(); break;
    case Service::Enchanting: OpenEnchant(); break;
    case Service::Room: RentRoom(); break;
    case Service::Cards: OpenCardBet(); break;
  }
  return StateCode::Stay;
}

void PersonServices::Show(SDialog& dialog) {
  screen_.OpenSubDialog(dialog, [](int /*answer*/) {});
}

void PersonServices::OpenTraining() {
  training_.Open(Person());
  Show(training_);
}

void PersonServices::OpenRepair() {
  repairShop_.Open(Person().GetPriceFactor(context_.content));
  Show(repairShop_);
}

void PersonServices::OpenEnchant() {
  // Only indoors is a player with nothing to enchant turned away here; elsewhere the dialog opens
  // regardless.
  if (IsIndoors(Person()) && !context_.player.HasEnchantableItem()) {
    return screen_.ShowMessageBox("You don't have anything to enchant.");
  }
  enchant_.Open(&Person(), 0, SDialogEnchantItem::Mode::Enchant);
  Show(enchant_);
}

void PersonServices::OpenCardBet() {
  cardBet_.Open(Person());
  screen_.OpenSubDialog(cardBet_, [this](int answer) {
    return answer == kOkId ? StartDuel(cardBet_.Bet()) : StateCode::Stay;
  });
}

StateCode PersonServices::StartDuel(int bet) {
  // The bet is known only once the dialog has been accepted, hence the test here and not before it
  // opens.
  if (context_.player.HasMoney(bet)) {
    return screen_.SuspendFor(StateCode::Duel, DuelParams{bet, &Person()});
  }
  screen_.ShowMessageBox("You don't have enough money.");
  return StateCode::Stay;
}

void PersonServices::RentRoom() {
  const int price = GetRoomPrice(Person(), context_.player, context_.content);
  if (context_.player.HasMoney(price)) {
    screen_.AskYesNo(FormatText("Do you want to rent a room for %s?", GoldText(price)),
                     [this] { Sleep(); });
  } else {
    screen_.ShowMessageBox(
        FormatText("You don't have enough money to rent a room (%s).", GoldText(price)));
  }
}

void PersonServices::Sleep() {
  context_.gameSound.StopMusicStream();
  // RentRoom does not hand over its price. Both have to use GetRoomPrice with the same arguments,
  // or the player would pay something other than what was asked.
  context_.player.RemoveMoney(GetRoomPrice(Person(), context_.player, context_.content));
  rest_.Open(&Person());
  screen_.OpenSubDialog(rest_, [this](int /*answer*/) {
    rest_.Close();
    context_.gameSound.ChooseMusic();
  });
  // Neither step waits for the rest dialog's answer. The mark makes the interior refresh the
  // surroundings when the player steps outside.
  context_.time.PassTime(SDialogRest::kHours);
  hasSlept_ = true;
}
