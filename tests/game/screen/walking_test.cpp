/*
 * Covers walking with the keys, the buttons and direct calls to the motion: where a step leads,
 * how many frames and minutes it takes, and what refuses it. The player starts on the middle
 * square facing north, with the tested obstacle usually on the square ahead. A step that succeeds
 * leaves the player centred on the new square one minute later. One that is refused leaves square,
 * position and clock as they were.
 */
#include <tuple>

#include "core/layouts/control_ids.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/screen/play_test.h"
#include "support/sample_content.h"
#include "world/database/world_db.h"

namespace {

constexpr int kForwardButton = GameControls::kStep[1];
constexpr Point kCentred{PlayerPosition::kCentre, PlayerPosition::kCentre};

using WalkingTest = PlayTest;

TEST_F(WalkingTest, KeysStepRelativeToTheFacingAndEachStepTakesAMinute) {
  // Angles grow to the left, so 90 faces west and 270 faces east. Strafing left while facing east
  // therefore goes north, which is y - 1.
  const std::tuple<int, Key, Point> cases[] = {
      {0, Key::Forward, {0, -1}},      {0, Key::StrafeLeft, {-1, 0}}, {0, Key::StrafeRight, {1, 0}},
      {270, Key::StrafeLeft, {0, -1}}, {270, Key::Back, {-1, 0}},     {90, Key::Forward, {-1, 0}},
      {180, Key::StrafeRight, {-1, 0}}};
  for (const auto& [angle, key, offset] : cases) {
    Game().position.angle = angle;
    const Point from = Here();
    const int before = Minutes();
    Play(key);
    EXPECT_EQ(Here(), from + offset) << angle << ' ' << static_cast<int>(key);
    EXPECT_EQ(Game().position.within, kCentred);
    EXPECT_EQ(Minutes(), before + 1);
  }
}

TEST_F(WalkingTest, MovesTakeTheirFramesOnFastAndSlowDevices) {
  PutWall({16, 17});
  // The numbers are frames. Running into the wall takes one more than a completed step at either
  // speed: 9 against 8, or 5 against 4.
  for (const auto& [fastMoves, turn, step, bump] : {std::tuple{false, 7, 8, 9}, {true, 6, 4, 5}}) {
    Motion& motion = Game().motion;
    motion.SetFastMoves(fastMoves);
    // A left turn adds 90, so starting at 270 also tests the wrap from 360 to 0.
    Game().position = {.square = kMiddle, .angle = 270};
    motion.Turn(TurnSide::Left);
    EXPECT_EQ(FramesUntilIdle(), turn);
    EXPECT_EQ(Game().position.angle, 0);
    motion.Walk(3);
    EXPECT_EQ(FramesUntilIdle(), bump);
    motion.Walk(0);
    EXPECT_EQ(FramesUntilIdle(), step);
    EXPECT_EQ(Here(), kAhead);
  }
}

TEST_F(WalkingTest, WhatBlocksTheWayCostsNoTime) {
  const auto expectRefused = [&](const char* reason) {
    const int before = Minutes();
    Play(Key::Forward);
    EXPECT_EQ(Here(), kMiddle) << reason;
    EXPECT_EQ(Game().position.within, kCentred) << reason;
    EXPECT_EQ(Minutes(), before) << reason;
    // Empties the square so that the next case meets only its own obstacle. Paralysis in
    // particular must be refused with a free square ahead.
    Square(kAhead) = {};
  };
  PutWall(kAhead);
  expectRefused("a wall");
  // The wall type is given to the floor here, which makes the square a pit that cannot be entered.
  Square(kAhead).floorType = &NewType(ObjectKind::Wall);
  expectRefused("a pit");
  Put(NewMonsterType(), kAhead).SetPeaceful();
  expectRefused("a monster");
  Player().AddEffect(EffectSourceType::Ailment, {}, 1, 0, EffectKind::Paralyze);
  expectRefused("paralysis");
}

TEST_F(WalkingTest, SpikesHoldThePlayerUnlessAScriptHidesThem) {
  SResourceEx& trap = PutObject(ObjectKind::Trap, kMiddle);
  trap.SetSpikePhase(1);
  Play(Key::Forward);
  EXPECT_EQ(Here(), kMiddle);

  trap.Clear(InstanceFlag::Visible);
  Play(Key::Forward);
  EXPECT_EQ(Here(), kAhead);
}

TEST_F(WalkingTest, HiddenWallsAndPeopleLetThePlayerPass) {
  PutObject(ObjectKind::Wall, kAhead).Clear(InstanceFlag::Visible);
  Play(Key::Forward);
  Put(NewPersonType(), {17, 15});
  Play(Key::Forward);
  EXPECT_EQ(Here(), (Point{17, 15}));
}

TEST_F(WalkingTest, ThePlayerWadesAlongTheShoreButNotIntoOpenWater) {
  const SMapObjectType& water = NewType(ObjectKind::AnimatedFloor);
  // The water covers rows 12 to 16, and the player starts on dry land in row 17. Row 16 touches
  // the land and can be waded, also sideways, but the second step forward, into row 15, is
  // refused.
  for (const Point at : WindowArea({14, 12, 7, 5})) Square(at).floorType = &water;
  Play(Key::Forward, 2);
  EXPECT_EQ(Here(), kAhead);
  Play(Key::StrafeRight);
  EXPECT_EQ(Here(), (Point{18, 16}));
}

TEST_F(WalkingTest, HalfAsMuchAgainAsTheCapacityCanStillBeCarried) {
  SItemType pebble = SampleItemType("pebble", ItemCategory::Miscellaneous);
  pebble.weight = 1;
  SItemType boulder = pebble;
  boulder.name = SName("boulder");
  // Brings the load exactly to one and a half times the capacity, which still allows a step. The
  // pebble of weight 1 then tips it over.
  boulder.weight = Player().GetCarryCapacity() * 3 / 2 - Player().GetInventoryWeight();
  Player().AddItems(Game().content.itemTypes.types.Insert(std::move(boulder)), 1);
  Play(Key::Forward);
  EXPECT_EQ(Here(), kAhead);

  Player().AddItems(Game().content.itemTypes.types.Insert(std::move(pebble)), 1);
  Play(Key::Forward);
  EXPECT_THAT(DismissMessages(), testing::HasSubstr("You carry way too much - you can't move."));
  EXPECT_EQ(Here(), kAhead);
}

TEST_F(WalkingTest, TheWindowMovesOnAtTheEdgeOfASection) {
  Enter(kWest, {27, 17}, 3);
  Play(Key::Forward);
  EXPECT_EQ(Window().GetMap(), &Map(kEast));
  // Sections are 21 squares wide, so the step to column 28 becomes column 7 once the window has
  // moved on by 21. Stepping back must restore the old map and column 27.
  EXPECT_EQ(Here(), (Point{7, 17}));
  EXPECT_EQ(Window().GetWorld()->GetPosition(), (Point{21, 10}));
  Play(Key::Back);
  EXPECT_EQ(Window().GetMap(), &Map(kWest));
  EXPECT_EQ(Here(), (Point{27, 17}));
}

TEST_F(WalkingTest, NobodyWalksOutOfTheWindow) {
  Enter(kCellar, {0, 0});
  Play(Key::Forward);
  Play(Key::StrafeLeft);
  EXPECT_EQ(Here(), (Point{0, 0}));

  Enter(kWest, {7, 7});
  // Only seven rows lie above row 7, so nine presses ask for more than the window has.
  Play(Key::Forward, 9);
  Tap(GamePanel::kPortraitId);
  EXPECT_TRUE(IsInWindow(Here()));
}

TEST_F(WalkingTest, AStepBackUndoesTheLastStepWhateverTheFacing) {
  for (const int angle : {0, 90, 180, 270}) {
    Game().position.angle = angle;
    // The sideways step never follows the facing, so going back has to rely on the step that was
    // taken and not on the angle.
    Play(Key::StrafeLeft);
    RunScript(R"("player".moveback();)");
    Settle();
    EXPECT_EQ(Here(), kMiddle) << angle;
  }
}

TEST_F(WalkingTest, SquaresHearOfLeavingBeforeArriving) {
  // Both squares carry the same script, so the order of the words in the shared box is the order
  // in which the squares were told.
  const char* script = R"(if (evtstepon()) message("on"); if (evtstepoff()) message("off");)";
  GiveScript(PutObject(ObjectKind::Position, kMiddle), script);
  GiveScript(PutObject(ObjectKind::Position, kAhead), script);
  Play(Key::Forward);
  EXPECT_THAT(Text(), testing::HasSubstr("off on"));
}

TEST_F(WalkingTest, AHeldButtonKeepsWalkingAndIsReleasedInMidStep) {
  PenDown(Control(kForwardButton)->GetRect().Centre());
  // At 8 frames a step, 20 frames hold two full steps and half of a third. The third is finished
  // after the pen lifts, which gives 17 - 3 = 14, and no fourth begins.
  Frames(20);
  EXPECT_TRUE(Control(kForwardButton)->IsPressed());
  PenUp();
  Settle();
  EXPECT_EQ(Here(), (Point{17, 14}));
  EXPECT_FALSE(Control(kForwardButton)->IsPressed());
}

}  // namespace
