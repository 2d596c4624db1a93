/*
 * Tests lock picking at two levels. The first fixture calls the rules directly, with scripted
 * dice, to pin down the chance words and the wear on a pick. The second plays the dialog in front
 * of a locked door: StartPicking sets the lock, uses the door and answers the question, after
 * which the tests tap through picks and tries. Picks, skill and traps have to be set up before
 * that, since the dialog shows a chance as soon as it opens.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/layouts/control_ids.h"
#include "data/content.h"
#include "game/dialogs/lock_rules.h"
#include "game/screen/play_test.h"
#include "support/player_fixture.h"
#include "support/sample_content.h"
#include "world/objects/map_object_type_table.h"

namespace {

using testing::HasSubstr;

class LockRulesTest : public PlayerFixture {
 protected:
  // Base classes are built before members, so the fixture's player already exists when this pick
  // is added to the pack.
  SItem& pick_ = *player.AddItems(DefineItem("pick", ItemCategory::Key, KeyType::Lockpick), 1);
};

// With the pick's 2 points added, skill minus lock gives the word: 49 + 2 - 50 = 1 is very good, 0
// to -4 good, -5 to -14 moderate and -15 slight. The pairs sit on both sides of each limit. A lock
// of 110 gives none whatever the skill, and so does having no pick.
TEST_F(LockRulesTest, TheChanceWordCountsThePicksCondition) {
  // A pick in full condition is worth two points.
  for (const auto& [skill, lock, word] : {std::tuple{49, 50, "very good"},
                                          {48, 50, "good"},
                                          {44, 50, "good"},
                                          {43, 50, "moderate"},
                                          {34, 50, "moderate"},
                                          {33, 50, "slight"},
                                          {200, 100, "very good"},
                                          {200, 110, "none"}}) {
    EXPECT_EQ(GetChanceWord(skill, &pick_, lock), word) << skill << " against " << lock;
  }
  EXPECT_EQ(GetChanceWord(200, nullptr, 10), "none");
}

TEST_F(LockRulesTest, TheWornPickMustBeatTheLock) {
  SetSkill(Skill::Lockpick, 50);
  dice.WillRoll({7, 33, 10});
  EXPECT_FALSE(RollLockpick(player, pick_, 50, dice));
  // The try costs 10 plus the first roll of 7, and this failure a further 49, so 934 is left.
  EXPECT_EQ(pick_.value, 1000 - 10 - 7 - 49);
  // The same, now worn, pick is used again: a third roll of 10 failed, and 11 is enough.
  dice.WillRoll({0, 0, 11});
  EXPECT_TRUE(RollLockpick(player, pick_, 50, dice));
}

TEST_F(LockRulesTest, ALockAboveAHundredOnlyWearsAndTrains) {
  SetSkill(Skill::Lockpick, 150);
  // The script holds two rolls where the tests above need three. The wear is 10 + 19, with no
  // further loss for the failure, and the use still counts towards the skill.
  dice.WillRoll({19, 59});
  EXPECT_FALSE(RollLockpick(player, pick_, 110, dice));
  EXPECT_EQ(pick_.value, 1000 - 10 - 19);
  EXPECT_EQ(player.GetSkills().GetUses(Skill::Lockpick), 1);
}

class LockPickingTest : public PlayTest {
 protected:
  static constexpr int kNextPick = LockPickingControls::kNext;
  static constexpr int kTry = LockPickingControls::kTry;
  static constexpr int kClose = LockPickingControls::kClose;
  static constexpr int kPickText = LockPickingControls::kText;
  static constexpr int kStatus = LockPickingControls::kStatus;

  void SetUp() override {
    PlayTest::SetUp();
    // ChangeSkill takes a difference, so the current skill is subtracted to arrive at exactly 20.
    Player().ChangeSkill(Skill::Lockpick, 20 - Player().GetSkill(Skill::Lockpick));
    door_ = &PutObject(ObjectKind::Door, kAhead);
    door_->Set(InstanceFlag::Off);
    Square(kAhead).objectExtra = DoorExtra{.mechanism = DoorMechanism::Lock, .trapKind = 1}.Pack();
  }

  // Each pick gets a type of its own, so that name and full condition can differ between picks.
  // The reference allows a test to wear the pick down beforehand.
  SItem& GivePick(std::string_view name, uint16_t fullCondition = 1000) {
    SItemType type = SampleItemType(name, ItemCategory::Key, KeyType::Lockpick);
    type.maxValue = fullCondition;
    return *Player().AddItems(Game().content.itemTypes.types.Insert(std::move(type)), 1);
  }

  // The door must have its lock before the key is pressed, because using it is what brings up the
  // question.
  void StartPicking(int lock) {
    door_->SetLock(lock);
    Play(Key::Use);
    Answer("Pick");
  }

  SResourceEx* door_ = nullptr;
};

TEST_F(LockPickingTest, APickedDoorOpens) {
  GivePick("Pick");
  StartPicking(10);
  // Skill 20 and 2 for the pick stand 12 above the lock.
  EXPECT_EQ(TextOf(kStatus), "Chance: very good");
  Tap(kTry);
  EXPECT_THAT(DismissMessages(), HasSubstr("You have successfully picked the lock."));
  // Picking only unlocks the door. It has to be used again and given time to open before the
  // player can step onto its square.
  Play(Key::Use);
  Wait(3000);
  Play(Key::Forward);
  EXPECT_EQ(Here(), kAhead);
}

// The question waits among the events, and names its door: one that is gone by then, or no longer
// on its square, is not asked. A door that a conversation's script tried has no square.
TEST_F(LockPickingTest, AQuestionWhoseDoorIsGoneIsDropped) {
  const std::string map = Game().window.GetMapOfSquare(kAhead)->name.GetText();
  // The question names the door's type among the world's.
  const SMapObjectType* door = nullptr;
  for (int i = 0; i < Game().objectTypes.Count() && door == nullptr; ++i) {
    if (Game().objectTypes.GetAt(i)->IsDoor()) door = Game().objectTypes.GetAt(i);
  }
  ASSERT_NE(door, nullptr);
  // The square needs a real door type, or even the cases that should be asked would fail on the
  // type's name.
  Square(kAhead).objectType = door;
  const std::string type = door->name.GetText();
  struct Case {
    std::string mapName;
    uint8_t id;
    std::string typeName;
    std::optional<Point> square;
    bool asked;
  };
  // Each of the first four cases has one detail that does not fit: the map, the id, the type or
  // the square. The last two are asked, once without a square and once with the right one.
  for (const Case& c :
       {Case{"nowhere", door_->id, type, kAhead, false}, Case{map, 255, type, kAhead, false},
        Case{map, door_->id, "no such door", std::nullopt, false},
        Case{map, door_->id, type, Here(), false}, Case{map, door_->id, type, std::nullopt, true},
        Case{map, door_->id, type, kAhead, true}}) {
    Game().doors.QueueDoorEvent({.text = "Try the lock?",
                                 .mapName = c.mapName,
                                 .instanceId = c.id,
                                 .typeName = c.typeName,
                                 .square = c.square,
                                 .pickable = true});
    Settle();
    EXPECT_EQ(Shows("Try the lock?"), c.asked)
        << c.mapName << " " << int{c.id} << " " << c.typeName << " " << c.square.has_value();
    // A dropped question must leave the game running rather than stuck behind an empty prompt.
    EXPECT_EQ(Game().prompts.IsPlaying(), !c.asked);
    // An open question would hold up the next case, so it is answered first.
    if (c.asked) Answer("Cancel");
  }
}

TEST_F(LockPickingTest, TheChanceFollowsThePickButWaitsForTheFailureToFade) {
  GivePick("Bent");
  // At 2 points for 1000 this pick counts 26: 20 + 26 - 60 = -14, just inside moderate. The other
  // two reach -38, which is slight.
  GivePick("Fine", 13000);
  GivePick("Rusty");
  StartPicking(60);
  EXPECT_EQ(TextOf(kStatus), "Chance: slight");
  Tap(kNextPick);
  EXPECT_EQ(TextOf(kStatus), "Chance: moderate");

  Tap(kTry);
  Tap(kNextPick);
  // The pick has already changed to the rusty one, but the result stays readable for about a
  // second before the new chance replaces it.
  EXPECT_EQ(TextOf(kStatus), "Failed");
  Wait(1100);
  EXPECT_EQ(TextOf(kStatus), "Chance: slight");
  Tap(kClose);
  EXPECT_FALSE(Game().commands.IsBusy());
  EXPECT_EQ(door_->GetLock(), 60);
}

TEST_F(LockPickingTest, BrokenPicksLeaveTheChoiceButNotThePack) {
  // A pick at 90 is no longer offered, while one at 100 still is. Since a try costs at least 10,
  // First and Second each last for one.
  GivePick("Snapped").value = 90;
  GivePick("First").value = 100;
  GivePick("Second").value = 100;
  const int items = Player().GetInventory().GetCount();
  StartPicking(90);
  // Steps from First to Second. The try breaks Second, and the choice falls back to First.
  Tap(kNextPick);
  Tap(kTry);
  EXPECT_EQ(TextOf(kPickText), "First Condition: poor");
  Tap(kTry);
  // No pick is left for this third tap, so the uses counted below stay at 2.
  Tap(kTry);
  Wait(1100);
  EXPECT_EQ(TextOf(kStatus), "Chance: none");
  EXPECT_EQ(Player().GetSkills().GetUses(Skill::Lockpick), 2);
  EXPECT_EQ(Player().GetInventory().GetCount(), items);
}

TEST_F(LockPickingTest, AFailureSpringsTheTrap) {
  // The trap's spell needs an effect that does damage, or the check on hp would have nothing to
  // see.
  Game().content.spells.Insert(
      {.name = SName("base_spellfireball"), .effects = {{EffectKind::DamageAll, 10, 10}}});
  GivePick("Pick");
  door_->SetTrap(30);
  const int hp = Player().GetHp();
  StartPicking(90);
  Tap(kTry);
  DismissMessages();
  EXPECT_LT(Player().GetHp(), hp);
  EXPECT_FALSE(Game().commands.IsBusy());
}

}  // namespace
