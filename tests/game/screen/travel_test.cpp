/*
 * Covers the ways of moving the player other than walking: transitions, scripted moves, stairs,
 * teleports and prison. Moves are requested by name or position, wait in the command queue, and
 * are then run frame by frame until the game is idle. The fixture adds one vault in the cellar as
 * the usual destination. The sentence tests at the end need no map and check the drawing and
 * wording of the penalty alone.
 */
#include <utility>

#include "data/content.h"
#include "data/player/player.h"
#include "game/screen/play_test.h"
#include "game/time/game_clock.h"
#include "game/travel/sentence.h"
#include "support/player_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TravelTest : public PlayTest {
 protected:
  static constexpr Point kVault{5, 6};

  void SetUp() override {
    PlayTest::SetUp();
    AddPlace(kCellar, "base_vault", kVault);
  }

  // The map is compared as well as the square, because squares are counted within the window and
  // the same numbers occur on other maps.
  bool IsInVault() { return Window().GetMap() == &Map(kCellar) && Here() == kVault; }
};

TEST_F(TravelTest, EachWayTakesItsFrames) {
  for (const auto& [mode, frames] : {std::pair{MoveMode::Teleport, 10},
                                     {MoveMode::Fall, 20},
                                     {MoveMode::StairDown, 40},
                                     {MoveMode::LadderUp, 50}}) {
    Enter(kWest);
    Game().travel.BeginTransition("base_vault", mode);
    EXPECT_EQ(FramesUntilIdle(), frames);
    EXPECT_TRUE(IsInVault());
  }
}

TEST_F(TravelTest, ATeleportToNowhereLeavesNoWhiteFog) {
  // The haze of day is too pale to whiten in steps.
  Game().clock.PassTime(9);
  Game().clock.RefreshSurroundings();
  const Rgb565 fog = Game().grid.fogColour;
  const int sight = Game().grid.fogEnd;
  RunScript(R"("player".movemode("base_nowhere", "teleport");)");
  // A teleport takes 10 frames, so after 8 the fade is still under way and the fog must differ
  // from its daytime colour.
  Frames(8);
  EXPECT_NE(Game().grid.fogColour, fog);
  Settle();
  EXPECT_EQ(Game().grid.fogColour, fog);
  EXPECT_EQ(Game().grid.fogEnd, sight);
  EXPECT_EQ(Here(), kMiddle);
}

TEST_F(TravelTest, AMoveFinishesTheTurnEndsParalysisAndPushesAMonsterAside) {
  SMonster& squatter = *Map(kCellar).CreateMonster(NewMonsterType(), kVault);
  Player().AddEffect(EffectSourceType::Ailment, {}, 1, 0, EffectKind::Paralyze);
  // Both are queued together, so the final angle of 180 shows that the turn was completed and not
  // cut short by the move.
  RunScript(R"("player".turn("south"); "player".move("base_vault");)");
  EXPECT_THAT(DismissMessages(), HasSubstr("You're no longer paralyzed."));
  EXPECT_TRUE(IsInVault());
  EXPECT_EQ(Game().position.angle, 180);
  EXPECT_NE(squatter.GetSquare(), kVault);
}

TEST_F(TravelTest, MovesToOtherWorldsAndOutOfTheWindowAreIgnored) {
  // The place does exist in the cellar, but its prefix is not that of the base world, so the move
  // is refused for its name and not for want of a target.
  AddPlace(kCellar, "other_vault", {1, 1});
  RunScript(R"("player".move("other_vault"); "player".movepos(40, 3);)");
  Settle();
  EXPECT_EQ(Here(), kMiddle);
  RunScript(R"("player".movepos(2, 3);)");
  Settle();
  // Outdoors a map's own squares begin 7 into the window, so (2, 3) on the map becomes (9, 10)
  // here.
  EXPECT_EQ(Here(), (Point{9, 10}));
}

TEST_F(TravelTest, StairsAskAtOnceAndATeleportSendsBackWhoDeclines) {
  // The text holds the destination, then a hash sign, then the question. The teleport asks once
  // the player stands on it, so declining has to undo a step.
  PutObject(ObjectKind::Teleport, kAhead).text = "base_vault#Step through?";
  Play(Key::Forward);
  EXPECT_EQ(Here(), kAhead);
  Answer("No");
  EXPECT_EQ(Here(), kMiddle);

  PutObject(ObjectKind::Stair, kAhead).text = "base_vault#Go down?";
  Play(Key::Forward);
  Answer("No");
  EXPECT_EQ(Here(), kMiddle);
  Play(Key::Forward);
  Answer("Yes");
  EXPECT_TRUE(IsInVault());
}

TEST_F(TravelTest, ASentenceIsServedInTheNearestPrisonAndOutlastsSaving) {
  RunScript(R"("player".movetojail("");)");
  EXPECT_THAT(DismissMessages(), HasSubstr("There's no prison nearby"));

  const auto buildPrison = [&] {
    // The entry and the exit lie on different maps. The message names the prison after the title
    // of the exit's map.
    AddPlace(kCellar, "arena0201_jailentry", kVault);
    AddPlace(kEast, "arena0201_jailexit", {1, 1});
  };
  buildPrison();
  Map(kEast).title = "Eastham";
  Player().AddCrime(25);
  RunScript(R"("player".movetojail("arena0101");)");
  EXPECT_THAT(DismissMessages(),
              testing::StartsWith("You're being transported to the prison of Eastham. | Ok"));
  EXPECT_TRUE(IsInVault());

  const int arrival = Minutes();
  Play(Key::Back, 9);
  SaveAndReload();
  // Loading reads the maps afresh, so places added by the test have to be added again before the
  // sentence ends.
  buildPrison();
  Play(Key::Back);
  EXPECT_THAT(DismissMessages(), HasSubstr("You have served your sentence."));
  EXPECT_EQ(Window().GetMap(), &Map(kEast));
  EXPECT_EQ(Here(), (Point{8, 8}));
  // The ten minutes are the nine steps before saving and the one after it, and a crime of 25 adds
  // two whole days.
  EXPECT_EQ(Minutes(), arrival + 10 + 2 * GameTime::kMinutesPerDay);
  EXPECT_EQ(Player().GetCrime(), 0);
}

using SentenceTest = PlayerFixture;

TEST_F(SentenceTest, TakesDistinctPointsThatAreThere) {
  SetSkill(Skill::Block, 0);
  // Five rolls yield three attributes, because the second 1 and the second 0 repeat earlier picks
  // and are passed over. Among the skills, 0 is Block, which has no points to lose, and the second
  // 18 is a repeat.
  dice.WillRoll({0, 1, 1, 0, 2, /* skills */ 0, 19, 18, 18, 17});
  const Sentence sentence = DrawSentence(player, DaysInPrison(250), dice);
  EXPECT_THAT(sentence.attributes,
              ElementsAre(Attribute::Strength, Attribute::Dexterity, Attribute::Endurance));
  EXPECT_THAT(sentence.skills, ElementsAre(Skill::Stealth, Skill::Disarm, Skill::Lockpick));

  for (const Skill skill : kAllSkills) SetSkill(skill, skill == Skill::Repair ? 1 : 0);
  // Only one skill has a point to lose, so the draw must stop short of its usual number and not
  // search on for others.
  EXPECT_THAT(DrawSentence(player, 25, dice).skills, ElementsAre(Skill::Repair));
}

TEST_F(SentenceTest, NamesWhatIsLost) {
  EXPECT_EQ(DescribeSentence({{Attribute::Strength}, {Skill::Block}}, content),
            "You have served your sentence. Your Strength and Block skill have been decreased.");
  EXPECT_EQ(
      DescribeSentence(
          {{Attribute::Strength, Attribute::Endurance}, {Skill::Block, Skill::Stealth}}, content),
      "You have served your sentence. Your Strength,Endurance,Block skill, and Stealth skill "
      "have been decreased.");
}

}  // namespace
