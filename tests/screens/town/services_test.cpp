/*
 * Uses the services of the town's people as a player would: renting a room, taking lessons, having
 * weapons mended and sailing. The tests set gold to the exact price or one below it, then compare
 * gold, minutes, skills and item condition before and after. Prices pass through Bargained, so
 * they follow the player's trading terms instead of being fixed numbers. The training rules and
 * the cost table are also checked without a screen.
 */
#include <string>
#include <utility>

#include "core/layouts/control_ids.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/events/prompts.h"
#include "game/roles/screen_roles.h"
#include "screens/town/talk/training_offer.h"
#include "screens/town/town_test.h"
#include "ui/controls/dialog_list_ctrl.h"
#include "world/map/map.h"

namespace {

using testing::HasSubstr;

constexpr int kWakeUpId = RestControls::kContinue;
constexpr int kTrainId = TrainingControls::kTrain;
constexpr int kCloseTrainingId = TrainingControls::kClose;
constexpr int kRepairListId = RepairShopControls::kList;
constexpr int kTravelId = ShipTravelControls::kTravel;

class ServicesTest : public TownTest {
 protected:
  int Minutes() { return static_cast<int>(Game().time.GetTime().minutes); }
  int BaseOf(Skill skill) { return Player().GetSkillParts(skill).base; }
  // ChangeSkill adds to the base, so the wanted value is passed as a difference: from 5 to 9 it is
  // 4.
  void SetSkill(Skill skill, int value) { Player().ChangeSkill(skill, value - BaseOf(skill)); }
};

TEST_F(ServicesTest, AnInteriorHasButtonsForFourServices) {
  // An unknown room must still open, with the fallback text in place of a welcome.
  stranger.interiorName = "no such room";
  // All eight bits ask for more services than there are buttons. The first four get one, and Sleep
  // and Cards are dropped.
  stranger.services = 0xFF;
  MeetStranger();
  EXPECT_THAT(Text(), HasSubstr("- welcome message not found - | Talk | Buy/sell | Training | "
                                "Repair | Enchant | Leave |"));
  Press(Key::Back);
  EXPECT_EQ(Game().scripts.GetContext().mode, OutputMode::Game);

  // Bits 5 and 6 alone show that Sleep and Cards do get buttons once the earlier services are
  // absent.
  stranger.services = 0x60;
  MeetStranger();
  EXPECT_THAT(Text(), HasSubstr("Talk | Sleep | Cards | Leave |"));
}

TEST_F(ServicesTest, AnInteriorHasItsMusicAndTakesTheDoorsMarkAlong) {
  Visit("base_at_inn");
  EXPECT_EQ(Screen().MusicName(), Game().content.anims.FindByName("bres_inside_inn")->music);
  TapText("Leave");
  // The mark must already be used up by the way out, or it would be found here and affect a later
  // visit.
  EXPECT_FALSE(Game().visits.TakeCityDoorMark());
}

TEST_F(ServicesTest, QuittingIndoorsIsSafe) {
  Visit("base_at_inn");
  TapText("Buy/sell");
  // The restart comes with the shop open on top of the interior, so both have to be taken down in
  // one go.
  Restart();
  EXPECT_TRUE(IsAt(StateCode::Splash));
}

TEST_F(ServicesTest, ARoomIsPaidForOnlyWhenTakenAndLastsEightHours) {
  Visit("base_at_inn");
  const int price = Bargained(50);
  SetGold(price - 1);
  TapText("Sleep");
  EXPECT_TRUE(Shows("You don't have enough money to rent a room"));
  TapText("Ok");

  SetGold(price);
  // The clock is read before the declined offer, so the eight hours below also prove that saying
  // no takes no time.
  const int evening = Minutes();
  TapText("Sleep");
  EXPECT_TRUE(Shows(FormatText("Do you want to rent a room for %u", price)));
  TapText("No");
  EXPECT_EQ(Gold(), price);

  TapText("Sleep");
  TapText("Yes");
  Wait(8000);
  Tap(kWakeUpId);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Minutes() - evening, 8 * 60);
  // A night in a paid room heals past the usual maximum.
  EXPECT_GT(Player().GetHp(), Player().GetMaxHp());
  TapText("Leave");
  EXPECT_TRUE(IsAt(StateCode::Game));
}

TEST_F(ServicesTest, LessonsGoOnWhileTheGoldLasts) {
  const Skill skill = Person("base_trainer").trainedSkill;
  SetSkill(skill, 9);
  // Each lesson is priced by the level before it: 95 at level 9 and 100 at level 10. The two are
  // bargained separately, as rounding could make the price of the sum differ.
  SetGold(Bargained(95) + Bargained(100));
  Visit("base_at_trainer");
  TapText("Training");
  Tap(kTrainId);
  EXPECT_TRUE(Shows("Your skill level: 10"));
  EXPECT_EQ(Gold(), Bargained(100));
  Tap(kTrainId);
  EXPECT_EQ(BaseOf(skill), 11);
  EXPECT_EQ(Gold(), 0);
  // With the gold gone the button disappears, while the training screen itself stays open until it
  // is closed.
  EXPECT_FALSE(Control(kTrainId));
  Tap(kCloseTrainingId);
  EXPECT_TRUE(Shows("Leave"));
}

TEST_F(ServicesTest, ATrainerSaysWhyThereIsNoLesson) {
  // Gives an empty text when a lesson is on offer, and otherwise the trainer's reason for
  // refusing.
  const auto refusal = [this] {
    const TrainingOffer offer = GetTrainingOffer(stranger, Player(), Game().content);
    return offer.cost ? "" : offer.verdict;
  };
  // A high limit keeps the trainer's own knowledge out of the way, so the first refusals come from
  // the player's side.
  stranger.trainingLimit = 200;
  stranger.trainedSkill = Skill::UndeadMagic;
  EXPECT_THAT(refusal(), testing::StartsWith("You cannot learn "));

  stranger.trainedSkill = Skill::Alchemy;
  const Attribute attribute = Game().content.skills.GetAt(Skill::Alchemy)->attribute;
  // A skill can be taught up to twice its attribute, so an attribute of 15 stops lessons at 30.
  // The refusal starts at the cap itself, and one point below it a lesson is still possible.
  const int cap = 2 * Player().GetAttributes().GetBase(attribute);
  SetSkill(Skill::Alchemy, cap);
  EXPECT_THAT(refusal(), testing::StartsWith("You need higher "));
  SetSkill(Skill::Alchemy, cap - 1);
  EXPECT_EQ(refusal(), "");
  // The limit now equals the skill, and that is already too low: a trainer must be able to do more
  // than the player can.
  stranger.trainingLimit = static_cast<uint8_t>(cap - 1);
  EXPECT_EQ(refusal(), "Stranger cannot train you anymore.");
}

// A trainer may teach beyond the last point of the table, which then holds.
TEST(TrainingCost, FollowsTheTableBetweenItsPointsAndStaysAtItsLast) {
  // Level 37 lies between two points of the table and is interpolated. Levels 101 and 255 lie
  // beyond its end and keep the last cost.
  const std::pair<int, int> kCases[] = {{0, 50},     {5, 75},     {37, 405},  {99, 2900},
                                        {100, 3000}, {101, 3000}, {255, 3000}};
  for (const auto& [level, cost] : kCases) {
    EXPECT_EQ(SSkillTable::Interpolate(level), cost) << level;
  }
}

TEST_F(ServicesTest, TheSmithMendsWhatThePlayerCanPayFor) {
  SItem& scratched = Give("base_weap_dagger");
  SItem& battered = Give("base_weap_longsword");
  // The knives are changed as well but must not be listed, so two rows are expected for three
  // weapons.
  Give("base_weap_throwingknives").value = 1;
  scratched.Wear(1);
  battered.Wear(200);
  // Enough for the longsword alone, which leaves nothing for the dagger.
  SetGold(Bargained(20));
  Visit("base_at_smith");
  TapText("Repair");
  const auto& list = static_cast<const SDialogListCtrl&>(*Control(kRepairListId));
  ASSERT_EQ(list.RowCount(), 2);
  EXPECT_EQ(list.Rows()[0].rightText, GoldText(1));
  EXPECT_EQ(list.Rows()[1].rightText, GoldText(Bargained(20)));

  // In this list Key::Back moves on to the second row, the longsword. Key::Cancel is what leaves
  // the screen.
  Press(Key::Back);
  Press(Key::Use);
  EXPECT_TRUE(battered.IsFull());
  EXPECT_EQ(Gold(), 0);
  Press(Key::Use);
  EXPECT_FALSE(scratched.IsFull());

  SetGold(5);
  for (const Key key : {Key::Use, Key::Back, Key::Use}) Press(key);
  EXPECT_TRUE(scratched.IsFull());
  // The dagger costs 1 and is charged once, however many of the three presses reach it: 5 - 1 = 4.
  EXPECT_EQ(Gold(), 4);
  Press(Key::Cancel);
  EXPECT_TRUE(Shows("Leave"));
}

TEST_F(ServicesTest, TheCaptainSailsToTheIsletInAnHour) {
  Player().AddQuest("base_quest_key");
  Visit("base_at_captain");
  const SMap* town = Game().place.GetCurrentMap();
  const int boarding = Minutes();
  TapText("Cast off.");
  // The voyage opens when the conversation is closed, not when the topic is chosen.
  Answer("Goodbye");
  ASSERT_EQ(Game().prompts.GetMode(), GameMode::ShipTravel);
  EXPECT_TRUE(Shows("feels her way"));
  // The clock may move on while the screens change, hence the minute of tolerance.
  EXPECT_NEAR(Minutes() - boarding, 60, 1);
  // Cancel must not put the player ashore. The map changes with the travel button below.
  Press(Key::Cancel);
  EXPECT_EQ(Game().place.GetCurrentMap(), town);

  Tap(kTravelId);
  DismissMessages();
  EXPECT_NE(Game().place.GetCurrentMap(), town);
  EXPECT_TRUE(Game().prompts.IsPlaying());
}

}  // namespace
