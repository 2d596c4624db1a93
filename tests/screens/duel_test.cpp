/*
 * Tests the duel as the player meets it: the bet, the cards on the table, the payment and the way
 * back to the interior. BetFifty sets the purse and confirms a bet, after which WaitForTurn has to
 * pass before a card can be tapped. The last two tests look at the bet dialog alone and at the
 * pictures and texts of the cards on every screen type.
 */
#include <string>

#include "core/layouts/control_ids.h"
#include "core/text/number_text.h"
#include "data/people/npc.h"
#include "data/player/player.h"
#include "screens/town/duel/card_table.h"
#include "screens/town/duel/dialog_card_bet.h"
#include "support/duel_play.h"
#include "support/game_test.h"
#include "ui/skin/skin.h"

namespace {

constexpr int kCardTextId = DuelControls::kText;
constexpr int kPileId = DuelControls::kPile;
constexpr int kRaiseId = BetControls::kRaise;
constexpr int kLowerId = BetControls::kLower;
constexpr int kMaximumId = BetControls::kMaximum;

class DuelTest : public GameTest {
 protected:
  // The bet opens at 10, and four raises of 10 make it 50. The purse is emptied before it is
  // filled, so it holds exactly the given sum whatever the game starts with.
  void BetFifty(int purse) {
    OpenCardBet(*this);
    Player().RemoveMoney(Player().GetMoney());
    Player().AddMoney(purse);
    for (int step = 1; step < 5; ++step) Tap(kRaiseId);
    Tap(kOkId);
  }
  const Duel& TheDuel() { return DuelScreen(*this).GetDuel(); }
};

TEST_F(DuelTest, NeedsTheMoney) {
  BetFifty(49);
  EXPECT_TRUE(Shows("You don't have enough money."));
  EXPECT_TRUE(IsAt(StateCode::Interior));
  EXPECT_EQ(Player().GetMoney(), 49);
}

TEST_F(DuelTest, GivingUpCostsTheBet) {
  BetFifty(70);
  // The cards are still being dealt, so this key must not bring up the question; the same key does
  // so once it is the player's turn.
  Press(Key::Cancel);
  EXPECT_FALSE(Shows("give up")) << "cards are still flying";
  WaitForTurn(*this);
  Press(Key::Cancel);
  TapText("No");
  EXPECT_FALSE(TheDuel().IsOver());
  Press(Key::Cancel);
  TapText("Yes");
  // The stake is gone from the purse: 70 - 50 = 20.
  EXPECT_TRUE(Shows("You lost your bet, 50"));
  EXPECT_TRUE(OutlastsAHastySelect());
  TapText("Ok");
  EXPECT_TRUE(IsAt(StateCode::Interior));
  EXPECT_EQ(Player().GetMoney(), 20);
}

TEST_F(DuelTest, TheFirstTapRaisesACardAndTheSecondPlaysIt) {
  BetFifty(50);
  WaitForTurn(*this);
  const auto& ids = kBoardIds.player.hand;
  // Copied while the card is still in the hand, for after the play its place is empty.
  const std::string name(TheDuel().Board(DuelSide::Player).hand[1]->name);
  Tap(ids[0]);
  Tap(ids[1]);
  // Tapping the second card lowers the first again, so the raised one lies 10 pixels above its
  // neighbour.
  EXPECT_EQ(Control(ids[1])->GetRect().y, Control(ids[0])->GetRect().y - 10);
  EXPECT_THAT(TextOf(kCardTextId), testing::StartsWith(name));
  EXPECT_TRUE(DuelScreen(*this).IsAtRest());

  Tap(ids[1]);
  // One frame more than the card's flight has steps, so that it has landed on the pile.
  Frames(SCardMove::kSteps + 1);
  EXPECT_EQ(Control(ids[1]), nullptr);
  Tap(kPileId);
  EXPECT_THAT(TextOf(kCardTextId), testing::StartsWith(name));
}

TEST_F(DuelTest, PlayingOnPaysEachBetOnce) {
  BetFifty(1000);
  int purse = 1000;
  bool hasWon = false;
  for (int duels = 0; duels < 10 && !hasWon; ++duels) {
    // Later duels are confirmed without a raise, at the opening bet of 10.
    const int bet = duels == 0 ? 50 : 10;
    WaitForTurn(*this);
    for (int plays = 0; plays < 200 && !TheDuel().IsOver(); ++plays) PlayFirstCard(*this);
    hasWon = Shows("You win! The bet is yours, " + std::to_string(2 * bet));
    // The message names both stakes, but the purse gains only the other side's. After a loss at 50
    // and a win at 10 it reads 20, and the purse goes from 1000 to 950 to 960.
    purse += hasWon ? bet : -bet;
    Wait(1500);
    TapText("Ok");
    ASSERT_TRUE(IsAt(StateCode::Interior));
    ASSERT_EQ(Player().GetMoney(), purse);
    TapText("Cards");
    Tap(kOkId);
  }
  // Ten losses in a row also fail the test, since a win would then never have been checked.
  EXPECT_TRUE(hasWon);
}

// The duel ends in the game's own time, after a card has flown and a pause: a key held down from
// before does not answer the result unseen.
TEST_F(DuelTest, TheResultWaitsForAKeyPressedOnceItIsShown) {
  BetFifty(1000);
  // Held from before the first deal until the result is on the screen, so it must not count as an
  // answer.
  Device().host.Hold(Button::Select);
  WaitForTurn(*this);
  for (int plays = 0; plays < 200 && !TheDuel().IsOver(); ++plays) PlayFirstCard(*this);
  ASSERT_TRUE(TheDuel().IsOver());
  Wait(1500);
  EXPECT_TRUE(IsAt(StateCode::Duel));
  EXPECT_TRUE(Shows("You lost your bet") || Shows("The bet is yours")) << Text();

  // Only letting go and pressing again makes a new press.
  Device().host.Release(Button::Select);
  PressButton(Button::Select);
  EXPECT_TRUE(IsAt(StateCode::Interior));
}

TEST_F(DuelTest, TheBetMovesInStepsThatSuitTheMaximum) {
  // The first bet is also the step and the lowest bet. With a maximum of 101 the bet opens at 50,
  // rises to 101 and falls to 101 - 50 = 51; with 1500 a step down would give 500, so it stops at
  // 1000. A maximum of 0 still allows 10.
  const struct {
    uint16_t maximum;
    int first, highest, oneLower;
  } cases[] = {{0, 10, 10, 10},
               {100, 10, 100, 90},
               {101, 50, 101, 51},
               {1000, 100, 1000, 900},
               {1500, 1000, 1500, 1000}};
  auto& dialog = Show<SDialogCardBet>();
  for (const auto& each : cases) {
    SNpc person;
    person.maxCardBet = each.maximum;
    dialog.Open(person);
    Frames(1);
    EXPECT_EQ(dialog.Bet(), each.first);
    // A button that can do nothing is disabled: with a maximum of 10 or less, the bet can move
    // neither way.
    if (Control(kMaximumId)->IsEnabled()) Tap(kMaximumId);
    EXPECT_EQ(dialog.Bet(), each.highest);
    EXPECT_FALSE(Control(kRaiseId)->IsEnabled());
    if (Control(kLowerId)->IsEnabled()) Tap(kLowerId);
    EXPECT_EQ(dialog.Bet(), each.oneLower);
  }
}

TEST(DuelScreens, EveryCardHasItsPictureAndRoomForItsText) {
  for (const ScreenType type : kAllScreenTypes) {
    SCOPED_TRACE(ScreenName(type));
    GameDriver game(type);
    game.StartGame();
    game.SwitchTo(StateCode::Duel);
    auto& text = static_cast<SNameTextCtrl&>(*game.Control(kCardTextId));
    // A picture has one holder at a time.
    game.Screen().Leave();
    CardPictures pictures(game.Ui().skin);
    for (int group = 0; group < kCardClassCount; ++group) {
      for (const SCard& card : SCardTable::CardsOf(static_cast<CardClass>(group))) {
        pictures.Front(card);
        text.SetName(card.name);
        // Twice the count, the size that a doubled card reaches: a Kite shield shows 24 instead of
        // 12.
        text.SetTitle(ToNumberGlyphs(card.FormatText(2 * card.count)));
        EXPECT_FALSE(text.IsTextCut()) << card.name;
      }
    }
    // Asked after all the fronts, so a picture lacking for any class shows up here.
    EXPECT_THAT(game.Ui().skin.MissingRecords(), testing::IsEmpty());
  }
}

}  // namespace
