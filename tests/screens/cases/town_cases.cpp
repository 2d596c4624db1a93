/*
 * Leads a GameDriver into conversations, shops, training, repair and a sea voyage, as named cases
 * for the screen tests. Most cases begin with Meet, which starts the game at a place and uses what
 * is there, and then tap texts as a player would. The id lists name controls that a layout may
 * lack without failing the test.
 */
#include "core/layouts/control_ids.h"
#include "data/player/player.h"
#include "game/game_components.h"
#include "game/travel/queued_moves.h"
#include "screens/town/talk/state_dialog.h"
#include "support/screen_cases.h"

namespace {

constexpr int kContinueId = SStateDialog::kContinueId;
constexpr int kSellId = ShopControls::kSell;

// The dividing lines that there are depend on the shape of the screen, and the smallest shop has no
// room for the merchant.
const std::vector<int> kConversationOptions{554};
const std::vector<int> kShopOptions{288, 289, 292, 305};

// The place has to put the player within reach of someone to use. The two frames let the screen
// that follows come up before a case taps on it.
void Meet(GameDriver& game, const char* place) {
  game.StartAt(place);
  game.Play(Key::Use);
  game.Frames(2);
}

void ReadOn(GameDriver& game) {
  game.Frames(1);
  // Pages are turned until the continue control is gone. The limit of ten ends the loop even if
  // the control stays.
  for (int page = 0; page < 10 && game.Control(kContinueId); ++page) game.Tap(kContinueId);
}

void Converse(GameDriver& game) {
  Meet(game, "base_at_quill");
  // A failed ASSERT_TRUE returns from this function alone: ReadOn is skipped, but the caller goes
  // on.
  ASSERT_TRUE(game.IsAt(StateCode::Conversation));
  ReadOn(game);
}

void AskTheWay(GameDriver& game) {
  Meet(game, "base_at_watchman");
  game.TapText("Directions");
  ReadOn(game);
}

void TalkIndoors(GameDriver& game) {
  Meet(game, "base_at_tower");
  game.TapText("Talk");
  ReadOn(game);
  game.TapText("Where do I start?");
  ReadOn(game);
  game.TapText("The lens");
}

void Browse(GameDriver& game) {
  Meet(game, "base_at_smith");
  game.TapText("Buy/sell");
}

void Haggle(GameDriver& game) {
  Meet(game, "base_at_grocer");
  // The row in the shop is found by its text, so the item's name is taken from the content first.
  // kSellId is tapped once to reach the player's goods and again for the chosen blade.
  const std::string blade =
      game.Player().ReportItemsFound("base_weap_runeblade", 1)->GetName(game.Game().content);
  game.TapText("Buy/sell");
  game.Tap(kSellId);
  game.TapText(blade);
  game.Tap(kSellId);
}

void Train(GameDriver& game) {
  Meet(game, "base_at_trainer");
  game.TapText("Training");
}

void Repair(GameDriver& game) {
  Meet(game, "base_at_smith");
  // Lowering the value of the found items themselves gives the smith something to repair.
  for (const char* weapon : {"base_weap_longsword", "base_weap_shortbowcheap", "base_weap_staff"}) {
    game.Player().ReportItemsFound(weapon, 1)->value = 1;
  }
  game.TapText("Repair");
}

void Sail(GameDriver& game) {
  game.StartGame();
  game.Game().moves.QueueShipTravel(
      "base_mercylanding", "The Mercy slips her moorings, and an hour later grounds on the islet.");
  game.Settle();
}

}  // namespace

SCREEN_CASES(Town, {"conversation", Converse, kConversationOptions},
             {"talkChoices", AskTheWay, kConversationOptions},
             {"talkIndoors", TalkIndoors, kConversationOptions},
             {"interior", [](GameDriver& game) { Meet(game, "base_at_inn"); }, {293}},
             {"shop", Browse, kShopOptions}, {"shopDeal", Haggle, kShopOptions},
             {"training", Train}, {"repairShop", Repair}, {"ship", Sail});
