/*
 * Checks the window of squares around the player: how map squares translate into it, how monsters
 * and containers find room on it, where monsters may walk, and what the automap learns. Outdoors
 * the window is 35 squares a side, a section of 21 with a border of 7 that shows the neighbouring
 * maps; the cellar uses the same squares without any shift. Tests change squares directly or
 * through the placement, then compare the map's squares with the cells of the view, which must
 * agree.
 */
#include <set>
#include <string>
#include <vector>

#include "core/random/random.h"
#include "game/arena.h"
#include "game/window/exploration.h"
#include "game/window/placement.h"
#include "game/window/terrain.h"
#include "game/window/view_builder.h"
#include "world/database/world_draft.h"

namespace {

using SquareWindowTest = ArenaTest;

TEST_F(SquareWindowTest, ShowsASectionWithABorderOfItsNeighbours) {
  const SMap& west = Map(kWest);
  const SMap& east = Map(kEast);
  // A section starts at window square 7, so {0, 20} becomes {7, 27}. The east map follows at 7 +
  // 21 = 28: its column 6 falls on 34, the last one, and column 7 is outside.
  EXPECT_EQ(Window().LocalSquare(west, {0, 20}), (Point{7, 27}));
  EXPECT_EQ(Window().LocalSquare(east, {6, 0}), (Point{34, 7}));
  EXPECT_EQ(Window().LocalSquare(east, {7, 0}), std::nullopt);
  EXPECT_EQ(Window().LocalSquare(west, {kOffTheMap, kOffTheMap}), std::nullopt);
  EXPECT_EQ(Window().LocalSquare(Map(kCellar), {10, 10}), std::nullopt);
  EXPECT_EQ(Window().GetMapOfSquare({27, 7}), &west);
  EXPECT_EQ(Window().GetMapOfSquare({28, 7}), &east);
  // One row above the section there is no map to the north, so the border is empty there.
  EXPECT_EQ(Window().GetMapOfSquare({28, 6}), nullptr);
  EXPECT_EQ(Window().GetSquare({35, 0}), nullptr);

  // Outdoors the player is kept within the section, 7 to 27, so {3, 30} becomes {7, 27}. Now the
  // west map lies in the border: its column 20 falls on 20 + 7 - 21 = 6, and column 13 on -1,
  // which is outside.
  Enter(kEast, {3, 30});
  EXPECT_EQ(Game().position.square, (Point{7, 27}));
  EXPECT_EQ(Window().LocalSquare(west, {20, 20}), (Point{6, 27}));
  EXPECT_EQ(Window().LocalSquare(west, {13, 13}), std::nullopt);

  Enter(kCellar, {3, 30});
  EXPECT_EQ(Game().position.square, (Point{3, 30}));
  EXPECT_EQ(Window().LocalSquare(Map(kCellar), {34, 0}), (Point{34, 0}));
}

TEST_F(SquareWindowTest, FindsAnInstanceOnEitherStoreyAndAnySide) {
  constexpr Point kAt{30, 10};
  const SResourceEx& lever = AddInstance(kAt);
  // The instance exists on the map, but no square refers to it yet.
  EXPECT_EQ(Window().TypeOfObject(Map(kEast), lever), nullptr);

  SMapSquare2& upper = *Window().GetSquareExtra(kAt);
  // Type and id of a side share one index; the search finds the id and answers with the type
  // beside it.
  upper.sideType[2] = &NewType(ObjectKind::Lever);
  upper.sideObjectId[2] = lever.id;
  EXPECT_EQ(Window().SquareOfObject(Map(kEast), lever), (WindowPlace{kAt, 2, Storey::Upper}));
  EXPECT_EQ(Window().TypeOfObject(Map(kEast), lever), upper.sideType[2]);

  // The id now stands in two places, and the square itself on the lower storey wins over a side of
  // the upper one.
  Square(kAt).objectObjectId = lever.id;
  EXPECT_EQ(Window().SquareOfObject(Map(kEast), lever), WindowPlace{kAt});
}

TEST_F(SquareWindowTest, AMonsterOnThePlayersSquareMayGoToAnyFreeOneAround) {
  SMonster& monster = Put(NewMonsterType(), {10, 10});
  std::set<std::pair<int, int>> squares;
  for (int i = 0; i < 100; ++i) {
    // Taken off first, so that the monster does not fill a slot on the square it left.
    Game().placement.RemoveMonsterFromSquare(Map(kWest), monster);
    ASSERT_TRUE(
        Game().placement.PlaceSectionMonster(Map(kWest), monster, Window().MapSquare(kMiddle)));
    const Point at = SquareOf(monster);
    ASSERT_EQ(ReachBetween(at, kMiddle), 1);
    squares.emplace(at.x, at.y);
  }
  // All eight neighbours must turn up. With an even choice, a hundred goes would miss one about
  // once in 79,000 runs.
  EXPECT_EQ(squares.size(), 8U);

  // Also while its map is being entered.
  const Point taken = SquareOf(monster);
  // The player arrives on the very square where the monster stands, and it has to step aside.
  Enter(kWest, taken);
  EXPECT_EQ(ReachBetween(SquareOf(monster), taken), 1);
}

TEST_F(SquareWindowTest, AThirdMonsterFindsNoRoomInACornerThatThePlayerBars) {
  constexpr Point kCorner{17, 16};
  for (const Point at : WindowArea::Around(kCorner, 1)) {
    // Everything around the corner is walled up but the player's own square, which no monster may
    // take.
    if (at != kCorner && at != kMiddle) PutWall(at);
  }
  const SMonsterType& type = NewMonsterType();
  SMonster& first = Put(type, kCorner);
  const SMonster& second = Put(type, kCorner);
  // Created on the map only; finding it a place in the window is a separate step, and that one
  // fails as both slots are taken.
  SMonster& third = *Map(kWest).CreateMonster(type, first.GetSquare());
  EXPECT_FALSE(Game().placement.PlaceSectionMonster(Map(kWest), third, third.GetSquare()));

  Game().placement.RemoveMonsterFromSquare(Map(kWest), first);
  // The second monster moves up into the first slot, and 0 marks the free one. The square holds
  // monster ids, the cell of the view holds view slots, and both have to close the gap.
  EXPECT_THAT(Square(kCorner).monsterSlot, testing::ElementsAre(second.id, 0));
  EXPECT_THAT(Cell(kCorner).monsterSlot, testing::ElementsAre(second.viewSlot, 0));
}

TEST_F(SquareWindowTest, ASquareHoldsOneContainer) {
  const SItemContainer& first = *Game().placement.AddContainerAt({30, 10});
  const SItemContainer& second = *Game().placement.AddContainerAt({30, 10});
  EXPECT_EQ(Window().GetContainerAt({30, 10}, Square({30, 10}).containerId), &first);
  // In the east map's own squares: 30 - 28 = 2 and 10 - 7 = 3.
  EXPECT_EQ((Point{first.x, first.y}), (Point{2, 3}));
  // The second container is still made, but it stands on no square. Where there is no map at all,
  // as at {0, 0}, none is made.
  EXPECT_EQ(second.x, SItemContainer::kNoSquare);
  EXPECT_EQ(Game().placement.AddContainerAt({0, 0}), nullptr);
}

TEST_F(SquareWindowTest, ViewSlotsAreGivenOutAgainWhenTheyRunOut) {
  const SMonsterType& type = NewMonsterType();
  const SMonster& old = Put(type, {10, 10});
  // The old monster has slot 1, so this uses up all the rest. The next one placed forces a new
  // count, which gives 1 and 2 to the monsters present and must reach their cells too.
  for (int i = 2; i < SViewGrid::kMonsterCount; ++i)
    ASSERT_EQ(Game().placement.NextMonsterSlot(), i);
  const SMonster& late = Put(type, {12, 10});
  EXPECT_EQ(old.viewSlot, 1);
  EXPECT_EQ(late.viewSlot, 2);
  EXPECT_EQ(Cell({10, 10}).monsterSlot[0], 1);
  EXPECT_EQ(Cell({12, 10}).monsterSlot[0], 2);
}

TEST_F(SquareWindowTest, MonstersWadeAlongAShoreAndCrossBridges) {
  SMonsterType& type = NewMonsterType();
  const SMonster& monster = Put(type, {10, 20});
  const auto blocked = [&](int direction, Point at) {
    return IsSquareBlockedFor(Window(), monster, direction, at);
  };
  const SMapObjectType& water = NewType(ObjectKind::AnimatedFloor);
  // Three squares of water in a row. For direction 0 the middle one is barred, with water at x = 9
  // and x = 11, while the end at x = 9 has a shore at x = 8. In direction 1 the middle is open, as
  // the squares at y = 9 and y = 11 are dry.
  for (int x = 9; x <= 11; ++x) Square({x, 10}).floorType = &water;
  EXPECT_TRUE(blocked(0, {10, 10}));
  EXPECT_FALSE(blocked(0, {9, 10}));
  EXPECT_FALSE(blocked(1, {10, 10}));

  SMapObjectType& bridge = NewType(ObjectKind::TextureDecor);
  Square({10, 10}).objectType = &bridge;
  EXPECT_TRUE(blocked(0, {10, 10}));
  // Decor over water carries a monster only when it is large. The square refers to this same type,
  // so the change counts at once.
  bridge.placement |= static_cast<uint16_t>(PlacementBit::Large);
  EXPECT_FALSE(blocked(0, {10, 10}));

  Square({14, 10}).floorType = &NewType(ObjectKind::Wall);
  EXPECT_TRUE(blocked(0, {14, 10})) << "a pit";
  EXPECT_TRUE(blocked(3, {6, 10})) << "beyond the world";

  Window().GetSquareExtra({16, 10})->objectType = &NewType(ObjectKind::Wall);
  EXPECT_FALSE(blocked(0, {16, 10}));
  // A wall on the upper storey stops only monsters whose type has this flag. The monster shares
  // the type, so it needs no new placement.
  type.pathFlag = 1;
  EXPECT_TRUE(blocked(0, {16, 10})) << "too tall";
}

TEST_F(SquareWindowTest, WallsHideWhatLiesBehindThemFromTheAutomap) {
  // Looking east from the left end of the middle row; '#' is a wall.
  using Plan = std::vector<std::string>;
  // Gives back the seen squares as a plan of the same shape. The player stands in the first column
  // of the third row, and entering the cellar anew drops the walls of the plan before.
  const auto explore = [&](const Plan& walls) {
    Enter(kCellar, kMiddle, 3);
    // Only what the call to MarkExplored below adds may count.
    Map(kCellar).explored.ClearExplored();
    const Rect block{kMiddle.x, kMiddle.y - 2, 5, 5};
    for (const Point at : WindowArea(block)) {
      if (walls[at.y - block.y][at.x - block.x] == '#') PutWall(at);
    }
    MarkExplored(Window(), Game().position);
    Plan seen(block.height);
    for (const Point at : WindowArea(block)) {
      seen[at.y - block.y] += Window().IsSquareExplored(at) ? 'x' : '.';
    }
    return seen;
  };
  // In the open the view reaches three squares ahead and widens by one on each side per step, up
  // to two.
  EXPECT_EQ(explore({".....", ".....", ".....", ".....", "....."}),
            (Plan{"..xx.", ".xxx.", "xxxx.", ".xxx.", "..xx."}));
  // A wall right in front is seen itself but hides all the rest, to the sides as well.
  EXPECT_EQ(explore({".....", ".....", ".#...", ".....", "....."}),
            (Plan{".....", ".....", "xx...", ".....", "....."}));
  // Walls hide what is behind them, not themselves: the one in the fourth row also hides the last
  // row, while the one in the first row takes nothing from the view.
  EXPECT_EQ(explore({"..#..", ".....", "..#..", "..#..", "....."}),
            (Plan{"..xx.", ".xxx.", "xxx..", ".xx..", "....."}));
}

}  // namespace
