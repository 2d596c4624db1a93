// The island's side quests and errands, through the conversations that drive them.

#include <string>
#include <string_view>

#include "data/content.h"
#include "data/player/player.h"
#include "game/game_components.h"
#include "screens/town/talk/state_dialog.h"
#include "support/game_test.h"

namespace {

using testing::HasSubstr;

// Conversations are opened by name, without walking to anyone, and then led by tapping the lines
// on the screen.
class StoryTest : public GameTest {
 protected:
  void SetUp() override { StartGame(); }

  void Meet(std::string_view person) {
    Game().interaction.StartConversationByName(person);
    Frames(2);
    // Some people are met inside a house first, where the talk has to be asked for.
    if (IsAt(StateCode::Interior)) TapText("Talk");
    ReadOn();
  }

  void Say(std::string_view line) {
    TapText(line);
    ReadOn();
  }

  void Leave() {
    // Two steps back at most, as from a conversation through an interior to the game.
    for (int i = 0; i < 2 && !IsAt(StateCode::Game); ++i) Press(Key::Back);
    DismissMessages();
  }

  void TakeTheFish() {
    Meet("base_fishwife");
    Say("An errand");
    Say("Hand it over.");
    Leave();
  }

 private:
  void ReadOn() {
    constexpr int kContinueId = SStateDialog::kContinueId;
    Frames(2);
    // The limit keeps a conversation that always offers another page from hanging the test.
    for (int page = 0; page < 10 && Control(kContinueId); ++page) Tap(kContinueId);
  }
};

TEST_F(StoryTest, FreshFishIsRewarded) {
  TakeTheFish();
  // One hour short of the 48 at which the next test finds the quest failed.
  Game().clock.PassTime(47);
  Meet("base_hermit");
  EXPECT_TRUE(Player().IsQuestSolved("base_quest_fish"));
  EXPECT_EQ(Player().CountItemsNamed("base_cloak_fine"), 1);
  // He goes straight on to the matter of the chapel.
  EXPECT_EQ(Player().CountItemsNamed("base_key_chapel"), 1);
}

TEST_F(StoryTest, OldFishFailsItsQuest) {
  TakeTheFish();
  Game().clock.PassTime(48);
  Meet("base_hermit");
  EXPECT_TRUE(Player().IsQuestFailed("base_quest_fish"));
  EXPECT_EQ(Player().CountItemsNamed("base_cloak_fine"), 0);
}

TEST_F(StoryTest, MushroomsLowerTheApothecarysPricesOnce) {
  // Six are found and three handed over. The three left would do for another bargain, so the
  // missing topic below shows that it is offered just once.
  Player().ReportItemsFound("base_alc_moonshinemushies", 6);
  Meet("base_apothecary");
  Say("Mushrooms");
  Say("Mushrooms");
  EXPECT_EQ(Game().content.people.FindByName("base_apothecary")->GetPriceFactor(Game().content), 9);
  EXPECT_EQ(Player().CountItemsNamed("base_alc_moonshinemushies"), 3);
  Leave();
  Meet("base_apothecary");
  EXPECT_FALSE(Shows("Mushrooms"));
}

TEST_F(StoryTest, TheApothecaryCuresForAFee) {
  Player().Infect("base_disease_warts");
  const int money = Player().GetMoney();
  Meet("base_apothecary");
  Say("A cure");
  Say("Here you are.");
  Leave();
  // The cure is looked for only after the talk is closed and some time has gone by.
  Wait(2000);
  EXPECT_FALSE(Player().HasDisease());
  EXPECT_EQ(Player().GetMoney(), money - 20);
}

TEST_F(StoryTest, AThiefWhoWillNotPaySitsItOut) {
  // Two points of crime make the fine of 200 gold.
  Player().AddCrime(2);
  Meet("base_jailer");
  EXPECT_THAT(Text(), HasSubstr("200 gold"));
  Say("The cell, then.");
  Leave();
  ASSERT_TRUE(Game().jail.IsJailed());
  Play(Key::StrafeLeft);
  // Stepping to and fro serves the sentence; six rounds must be enough, or the crime remains and
  // the test fails.
  for (int turn = 0; turn < 6 && Game().jail.IsJailed(); ++turn) {
    Play(Key::StrafeRight);
    Play(Key::StrafeLeft);
  }
  DismissMessages();
  EXPECT_EQ(Player().GetCrime(), 0);
}

}  // namespace
