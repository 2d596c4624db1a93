/*
 * Drives a single door through its triggers, script commands and ticks, then checks its messages,
 * movement, locks and looks. The fixture starts each test with a shut door that has a keyhole; Fit
 * changes its mechanism and Use turns one press of the use key into a string to compare. Firing a
 * trigger or running a command only starts the leaf moving, and ticks carry it to its end, so
 * tests that need a leaf at rest call TicksUntilStill.
 */
#include "world/objects/door.h"

#include "world/object_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A shut door with a keyhole.
class DoorTest : public ObjectFixture {
 protected:
  DoorTest() {
    Put(ObjectKind::Door, 3);
    Fit(DoorMechanism::Lock);
    instance.Set(InstanceFlag::Off);
  }

  void Fit(DoorMechanism mechanism) {
    // Replaces the whole extra value of the square, so all but the mechanism goes back to its
    // default.
    square.objectExtra = DoorExtra{.mechanism = mechanism}.Pack();
  }
  bool Blocks() const { return type->IsBlocking(&instance); }

  int TicksUntilStill() {
    int ticks = 0;
    // A leaf that is not moving gives 0, which is how a command without effect shows.
    for (; instance.Has(InstanceFlag::Opening) || instance.Has(InstanceFlag::Closing); ++ticks) {
      type->Tick(View());
    }
    return ticks;
  }

  // The question or the message that the use key brings; "opens" for neither.
  std::string Use() {
    Fire(Trigger::Use);
    std::string answer = Blocks() ? "" : "opens";
    // Taking the texts also empties the queues, so the next Use reports only its own.
    for (const std::string& text : stage.TakeRequests()) answer += text;
    for (const std::string& text : audience.TakeBoxes()) answer += text;
    return answer;
  }
};

TEST_F(DoorTest, UseFollowsMechanismLockTrapSkillAndTools) {
  struct Case {
    DoorMechanism mechanism;
    int lock;
    int trap;
    int disarmSkill;
    bool lockpick;
    std::string answer;
  };
  using enum DoorMechanism;
  const std::string locked = "The door is locked,\rand you don't have the right key";
  const std::string warning = "\rYour disarm skill may not be enough.";
  const SItemType& lockpick = DefineItem("pick", ItemCategory::Key, KeyType::Lockpick);

  // A trap of 30 goes unnoticed at a disarm skill of 9, is seen with a warning at 10 and without
  // one at 30. A handle opens in spite of a lock of 50, and a dead door stays shut without a word.
  const std::vector<Case> cases{
      {None, 0, 0, 10, false, "You can't see any method of opening this door."},
      {Dead, 0, 0, 10, false, ""},
      {Handle, 50, 0, 10, false, "opens"},
      {Lock, 0, 30, 9, false, "opens"},
      {Lock, 0, 30, 10, false, "The door seems to be trapped." + warning + " [Disarm] [Open]"},
      {Handle, 0, 30, 30, false, "The door seems to be trapped. [Disarm] [Open]"},
      {Lock, 10, 0, 10, false, locked + " nor any lockpicks."},
      {Lock, 10, 30, 10, false,
       locked + " nor any lockpicks.\rAlso, it seems to be trapped..." + warning + " [Disarm]"},
      {Lock, 10, 30, 9, true, locked + ". [Pick]"},
  };
  for (const Case& each : cases) {
    instance = {};
    // Clearing the instance also clears the flag that keeps the door shut, so it is set again for
    // each case.
    instance.Set(InstanceFlag::Off);
    instance.SetLock(each.lock);
    instance.SetTrap(each.trap);
    Fit(each.mechanism);
    SetSkill(Skill::Disarm, each.disarmSkill);
    // The lockpick stays with the player for the rest of the loop, so cases without one have to
    // come before this.
    if (each.lockpick) player.AddItems(lockpick, 1);
    EXPECT_EQ(Use(), each.answer);
    EXPECT_EQ(instance.GetTrap(), each.trap);
  }
}

TEST_F(DoorTest, AKeyIgnoresTheTrapAndIsTakenOnce) {
  player.AddItems(DefineItem("key", ItemCategory::Key, KeyType::Key), 2);
  instance.text = "key";
  instance.SetLock(50);
  instance.SetTrap(10);

  EXPECT_EQ(Use(), "opens");
  EXPECT_THAT(audience.TakeLines(), ElementsAre(testing::StartsWith("You have lost ")));
  // No tick has passed, so the leaf is still opening. This use takes no second key, and of the two
  // one is left.
  EXPECT_EQ(Use(), "opens");
  EXPECT_EQ(player.CountItemsNamed("key"), 1);
}

TEST_F(DoorTest, TheLeafMovesAtItsOwnPaceAndOnlyAHandleClosesIt) {
  Build();
  Use();
  EXPECT_EQ(TicksUntilStill(), 14);
  EXPECT_EQ(Build().openAmount, kLeafFullyOpen);
  Fire(Trigger::Use);
  EXPECT_THAT(audience.TakeBoxes(), ElementsAre("You can't close the door."));
  // A door with a keyhole stays open when used again; the handle fitted next lets the same trigger
  // close it.
  EXPECT_FALSE(Blocks());

  Fit(DoorMechanism::Handle);
  type->kind = ObjectKind::HeavyDoor;
  Fire(Trigger::Use);
  // The way is blocked as soon as the leaf starts to close, 22 ticks before it comes to rest.
  EXPECT_TRUE(Blocks());
  EXPECT_EQ(TicksUntilStill(), 22);
  EXPECT_TRUE(IsOff(&instance));
}

TEST_F(DoorTest, ASpellOpensLocksUpToAHundredAndLeavesAGlow) {
  DefineSpell("knock", {{.kind = EffectKind::Unlock, .magnitudePerLevel = 100}});
  stage.spellName = "knock";
  const auto opens = [&](int lock, int level, uint32_t roll) {
    instance.SetLock(lock);
    stage.spellLevel = level;
    dice.WillRoll({roll});
    Fire(Trigger::Spell);
    return instance.GetLock() == 0;
  };
  // A lock of 110 holds even against level 500. For a lock of 40 the level and the roll decide
  // together: level 40 fails with a roll of 3, and level 44 fails with 0 but opens with 1.
  EXPECT_FALSE(opens(110, 500, 0));
  EXPECT_FALSE(opens(40, 40, 3));
  EXPECT_FALSE(opens(40, 44, 0));
  EXPECT_FALSE(instance.Has(InstanceFlag::DayMark));
  EXPECT_TRUE(opens(40, 44, 1));

  // The glow is still there after ten ticks and gone after the eleventh.
  for (int tick = 0; tick < 10; ++tick) type->Tick(View());
  EXPECT_TRUE(cell.object.leafGlows);
  type->Tick(View());
  EXPECT_FALSE(cell.object.leafGlows);
}

TEST_F(DoorTest, ScriptsMoveTheLeafAndTheirStrengthsAreLimited) {
  // Each row is the given strength, then the lock and the trap read back. 25 is kept as 20,
  // negative strengths become 0, and 150 is cut to 110 for a lock but 100 for a trap. A script can
  // therefore set a lock that the unlocking spell cannot open.
  for (const auto& [given, lock, trap] :
       std::vector<std::array<int, 3>>{{25, 20, 20}, {150, 110, 100}, {-15, 0, 0}}) {
    Run(Command(Opcode::SetLockedState, given));
    Run(Command(Opcode::SetTrappedState, given));
    EXPECT_EQ(Ask(Command(Opcode::GetLockedState)), lock);
    EXPECT_EQ(Ask(Command(Opcode::GetTrappedState)), trap);
  }

  Run(Command(Opcode::Close));
  // The door is shut already, so closing it moves nothing.
  EXPECT_EQ(TicksUntilStill(), 0);
  Run(Command(Opcode::Open));
  // A leaf on its way does not count as opened; the answer turns to 1 once it is still.
  EXPECT_EQ(Ask(Command(Opcode::IsOpened)), 0);
  TicksUntilStill();
  EXPECT_EQ(Ask(Command(Opcode::IsOpened)), 1);
}

TEST_F(DoorTest, ItIsAPanelFromOutsideAndADoorwayFromWithin) {
  square.wallType = &DefineType(ObjectKind::DoorLeaf, 2, 200);
  SMapObjectType& flame = DefineType(ObjectKind::Animation, 3, 300);
  flame.frameCount1 = 3;
  type->linkedType = &flame;
  stage.grid->At(4, 5).objectType = stage.grid->At(6, 5).objectType = &DefineType(ObjectKind::Wall);
  // Builds the cell anew at each call, so changes to the stage show up, and the checks on cell
  // after a call see that build. Parts keep fixed places, with 0 for one that is not shown.
  const auto pictures = [&] {
    std::vector<int> shown;
    for (const ViewPart& part : Build().parts) shown.push_back(part.picture);
    return shown;
  };

  stage.frame = 1;
  dice.WillRoll({2});
  EXPECT_THAT(pictures(), ElementsAre(101, 200, 201, 100, 301, 0, 300));
  EXPECT_EQ(cell.object.mapPicture, 16);
  // 0x40 is 64, so the light comes to 256 + 64 + 64 = 384.
  EXPECT_EQ(cell.light, 256 + 0x40 + 0x40);
  EXPECT_EQ(LoopSound(), "bsnd_fire");

  audience.outdoors = true;
  stage.playerSquare = kAt;
  // With the player on the door's own square, outdoors, a single picture is left, and the flames
  // go together with their sound.
  EXPECT_THAT(pictures(), ElementsAre(102, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(cell.object.kind, ViewObjectKind::Doorway);
  EXPECT_THAT(LoopSound(), IsEmpty());
}

}  // namespace
