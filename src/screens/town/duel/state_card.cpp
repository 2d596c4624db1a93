/*
 * Shows a Duel on screen and sets its pace, while the rules stay in Duel. HandleTick() drives it:
 * while no pause runs it moves the flying cards, and when a played card lands, the duel plays it,
 * the boards are shown anew and a pause begins. EndPause() then finishes the play and starts the
 * computer's card, deals the next round or leaves the player to choose. The Duel reports damage,
 * marks and the end through the private DuelListener methods, in the midst of Play() or GiveUp().
 */
#include "screens/town/duel/state_card.h"

#include <string>
#include <utility>

#include "core/clock/clock.h"
#include "core/layouts/control_ids.h"
#include "core/sound/sound_table.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/people/npc.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "game/roles/screen_roles.h"
#include "screens/town/duel/card_table.h"
#include "screens/town/duel/computer_play.h"
#include "script/script_engine.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr int kCardTextId = DuelControls::kText;
constexpr int kPileId = DuelControls::kPile;
constexpr int kCardTextFrameId = DuelControls::kFrame;
constexpr int kGiveUpId = DuelControls::kGiveUp;

constexpr PictureId kTableCloth{Pictures::kTableCloth};
constexpr ButtonId kGiveUpButton{Pictures::kGiveUpButton};

constexpr std::string_view kSelectSound = "bsnd_cardselect";
constexpr std::string_view kDamageSound = "bsnd_carddamage";

constexpr uint32_t kPauseMilliseconds = 1000;
constexpr int kTicksBetweenDeals = 6;
constexpr int kHoursPerDuel = 1;

}  // namespace

SStateCard::SStateCard(GameContext& context)
    : SState(context.ui), context_(context), pictures_(context.ui.skin) {}

void SStateCard::Enter(const StateParams& params) {
  SState::Enter(params);
  const auto stakes = ParamsAs<DuelParams>();
  bet_ = stakes.bet;
  // The bet is paid up front, so OnEnd() has nothing to take after a loss.
  context_.player.RemoveMoney(bet_);
  // Leave() does not clear these, so what an earlier duel left goes here, before the first deal.
  selection_.reset();
  flights_.clear();
  playedPlace_.reset();
  pileCard_ = nullptr;
  pauseStart_.reset();

  CreateControls();
  ShowFaces(stakes.person);
  BindCommands();
  // DuelListener is a private base, so the conversion must be made here, inside the class;
  // emplace() could not make it.
  DuelListener& listener = *this;
  duel_.emplace(DrawBoards(context_.random), context_.random, listener);
  DealBothHands();
  cardText_.SetName({});
  cardText_.SetTitle(FormatText("You play as a %s, while your opponent plays as a %s.",
                                SCardTable::ClassName(duel_->Board(DuelSide::Player).group),
                                SCardTable::ClassName(duel_->Board(DuelSide::Computer).group)));
  Draw();
}

void SStateCard::Leave() {
  duel_.reset();
  pictures_.Release();
  SState::Leave();
}

void SStateCard::CreateControls() {
  BeginLayout(Layout::Duel);
  SetBackgroundBitmap(kTableCloth);
  Place(pile_, kPileId).Setup(pictures_.Get(kEmptyPilePicture));
  AddButton(kGiveUpId, kGiveUpButton, Key::Cancel).SetTransparent();
  AddFrame(kCardTextFrameId).SetFill(kDarkGrey);
  Place(cardText_, kCardTextId).SetStyle(kValueText, kLightGrey);
  for (const DuelSide side : kDuelSides) views_[side].Place(*this, side, pictures_);
  views_.computer.PlaceHand(*this, DuelSide::Computer);
  views_.player.PlaceHand(*this, DuelSide::Player);
}

void SStateCard::ShowFaces(const SNpc* person) {
  views_.player.face.SetFace(context_, context_.player.GetFaceName());
  // The person may be null or have no face name; then the portrait's name comes from the script
  // engine.
  if (person && !person->faceName.empty()) {
    views_.computer.face.SetFromName(context_, person->faceName);
  } else {
    views_.computer.face.SetPicture(context_, context_.scripts.NpcPortraitName());
  }
}

void SStateCard::BindCommands() {
  for (int place = 0; place < SCardBoard::kHandSize; ++place) {
    OnTouch(kBoardIds.player.hand[place], [this, place] { SelectHandCard(place); });
  }
  for (const DuelSide side : kDuelSides) {
    for (int slot = 0; slot < SCardBoard::kSlotCount; ++slot) {
      // The signs of a side need consecutive ids, counted up from firstSign.
      OnTouch(kBoardIds[side].firstSign + slot, [this, side, slot] { ShowSlot(side, slot); });
    }
  }
  OnTouch(kPileId, [this] { ShowPileCard(); });
  OnTouch(kGiveUpId, [this] {
    PlayClick(Click::Select);
    AskToGiveUp();
  });
}

void SStateCard::OnTouch(int id, Action action) {
  // The test is made at each touch and covers flights only: during the pause the actions still
  // run.
  On(id, Click::None,
     [this, action = std::move(action)] { return flights_.empty() ? action() : StateCode::Stay; });
}

StateCode SStateCard::HandleTick() {
  // Once the duel is over nothing moves on: the pause after a deciding card never ends, and
  // FinishPlay() is not called for it.
  if (duel_ && !duel_->IsOver()) {
    if (!pauseStart_) {
      MoveFlights();
    } else if (Ui().clock.GetMilliseconds() - *pauseStart_ >= kPauseMilliseconds) {
      EndPause();
    }
  }
  return SState::HandleTick();
}

void SStateCard::DealBothHands() {
  int delay = 0;
  for (int place = 0; place < SCardBoard::kHandSize; ++place) {
    for (const DuelSide side : kDuelSides) {
      // Places that still hold a card are skipped and add no delay, so the first three cards dealt
      // get 0, 6 and 12.
      if (!duel_->Deal(side, place)) continue;
      const SCard& card = *duel_->Board(side).hand[place];
      SCardCtrl& ctrl = views_[side].hand[place];
      ctrl.SetCard(side == DuelSide::Player ? pictures_.Front(card) : pictures_.Back(card.group));
      ctrl.SetPos(views_[side].deck.GetRect().Origin());
      flights_.emplace_back(ctrl, ctrl.Home(), delay);
      delay += kTicksBetweenDeals;
    }
  }
  ShowBoards();
}

void SStateCard::PlayCard(int place) {
  const SCard& card = *duel_->Board(duel_->Turn()).hand[place];
  SCardCtrl& ctrl = views_[duel_->Turn()].hand[place];
  ShowCardText(card);
  ctrl.SetCard(pictures_.Front(card));
  // The card stays in the duel's hand while it flies; Play() comes only when it has landed, in
  // ResolvePlayedCard().
  flights_.emplace_back(ctrl, pile_.GetRect().Origin());
  playedPlace_ = place;
}

void SStateCard::MoveFlights() {
  if (flights_.empty()) return;
  for (SCardMove& flight : flights_) flight.Tick(context_.sounds);
  std::erase_if(flights_, [](const SCardMove& flight) { return flight.HasLanded(); });
  // A played card always flies alone.
  if (flights_.empty() && playedPlace_) {
    ResolvePlayedCard(*playedPlace_);
    playedPlace_.reset();
  }
  Invalidate();
}

void SStateCard::ResolvePlayedCard(int place) {
  // Taken before Play(), which empties the place in the hand.
  pileCard_ = duel_->Board(duel_->Turn()).hand[place];
  pile_.Set(pictures_.Front(*pileCard_));
  views_[duel_->Turn()].hand[place].Hide();
  duel_->Play(place);
  ShowBoards();
  pauseStart_ = Ui().clock.GetMilliseconds();
}

void SStateCard::EndPause() {
  pauseStart_.reset();
  for (const DuelSide side : kDuelSides) views_[side].ClearMarks();
  // Noted first, because FinishPlay() may pass the turn.
  const DuelSide played = duel_->Turn();
  duel_->FinishPlay();
  ShowBoards();
  // The computer plays after the player's card or after its own combo card; FinishPlay() lets a
  // side play again only with a card left, so ChooseCard() finds one. If the turn went from the
  // computer to the player, the round is over; if it stayed with the player, a combo goes on and
  // nothing is dealt.
  if (duel_->Turn() == DuelSide::Computer) {
    PlayCard(ChooseCard(duel_->Board(DuelSide::Computer), duel_->Board(DuelSide::Player),
                        context_.random));
  } else if (played == DuelSide::Computer) {
    selection_.reset();
    DealBothHands();
  }
}

void SStateCard::SelectHandCard(int place) {
  context_.sounds.PlaySound(kSelectSound);
  const SCard* card = duel_->Board(DuelSide::Player).hand[place];
  if (!card || !duel_->AwaitsPlayer()) return;
  // The first touch selects and the second plays. During a combo the selection can outlast its
  // card, but the test above then stops at the empty place.
  if (selection_ == place) return PlayCard(place);
  Select(place);
  ShowCardText(*card);
}

void SStateCard::Select(std::optional<int> place) {
  selection_ = place;
  for (int each = 0; each < SCardBoard::kHandSize; ++each) {
    // An empty selection equals no place, so it lowers the whole hand.
    views_.player.hand[each].SetRaised(each == place);
  }
}

void SStateCard::ShowPileCard() {
  if (!pileCard_) return;
  context_.sounds.PlaySound(kSelectSound);
  Select(std::nullopt);
  ShowCardText(*pileCard_);
}

void SStateCard::ShowSlot(DuelSide side, int slot) {
  context_.sounds.PlaySound(kSelectSound);
  if (duel_->Turn() != DuelSide::Player) return;
  Select(std::nullopt);
  const SCardPair& lasting = duel_->Board(side).slots[slot];
  if (lasting.card) ShowCardText(*lasting.card, lasting.count);
}

void SStateCard::ShowCardText(const SCard& card, std::optional<int> countLeft) {
  cardText_.SetName(card.name);
  cardText_.SetTitle(ToNumberGlyphs(card.FormatText(countLeft)));
  Invalidate();
}

void SStateCard::ShowBoards() {
  for (const DuelSide side : kDuelSides) views_[side].Show(duel_->Board(side), pictures_);
  Invalidate();
}

// The duel goes on behind the question, which takes no answer while a card flies.
void SStateCard::AskToGiveUp() {
  ShowMessageBox("Do you want to give up?", kAnswerYesNo, [this](int answer) {
    // An answer given during a flight is dropped and the question put again; the flying card has
    // not been played yet.
    if (!flights_.empty()) {
      AskToGiveUp();
    } else if (answer == kAnswerYes) {
      // If the duel has ended behind the question, End() ignores this call.
      duel_->GiveUp();
    }
  });
}

void SStateCard::OnDamage(DuelSide victim) {
  context_.sounds.PlaySound(kDamageSound);
  views_[victim].face.SetStockPicture(SFaceCtrl::StockPicture::Wound);
}

void SStateCard::OnMark(DuelSide side, int slot, SlotMark mark) {
  views_[side].signs[slot].SetMark(mark);
}

void SStateCard::OnEnd(DuelSide winner) {
  std::string text = FormatText("You lost your bet, %s.", GoldText(bet_));
  if (winner == DuelSide::Player) {
    // Stake and gain together: of a bet of 50, taken in Enter(), 100 comes back, so 50 is won.
    const int winnings = 2 * bet_;
    text = FormatText("You win! The bet is yours, %s.", GoldText(winnings));
    context_.player.AddMoney(winnings);
  }
  ShowMessageBox(
      text, kAnswerOk, [](int /*answer*/) { return StateCode::Back; }, Opening::Unasked);
  context_.time.PassTime(kHoursPerDuel);
}
