/*
 * Checks how map squares turn into the cells of the view grid: floor layers, roof shapes, shelves,
 * light and fog. The floor, roof and shelf tests change squares of a small map, bring the grid up
 * to date by a full rebuild or a queued update, and then read the cells back, so those steps must
 * keep that order. Neighbour masks are tested first as plain numbers, and the edge and roof
 * expectations further down build on them.
 */
#include "core/random/random.h"
#include "data/items/item_type.h"
#include "game/arena.h"
#include "game/time/game_clock.h"
#include "game/time/weather.h"
#include "game/window/light.h"
#include "game/window/neighbour_mask.h"
#include "game/window/placement.h"
#include "game/window/sky.h"
#include "game/window/view_builder.h"
#include "script/script_engine.h"
#include "world/objects/map_symbol.h"

namespace {

using testing::ElementsAre;

class ViewTest : public ArenaTest {
 protected:
  // Gives one number for each floor layer, bottom first, with 0 for a layer that is not used, so a
  // test has to state the empty layers too.
  std::vector<int> LayersAt(Point at) {
    std::vector<int> pictures;
    for (const ViewFloorLayer& layer : Cell(at).floor.layers) pictures.push_back(layer.picture);
    return pictures;
  }
  void Update(WindowPlace place) {
    Game().builder.QueueSquareUpdate(place);
    Game().builder.ApplySquareUpdates();
  }
};

TEST(NeighbourMaskTest, ChoosesEdgeTilesAndRoofModels) {
  // Clockwise from north, the sides are 0x01, 0x04, 0x10 and 0x40, with the corners in the bits
  // between them. A corner counts only if both sides next to it are set: 0x03 and 0x81 shrink to
  // 0x01 and share tile 1 and join 14, while 0xAA, four bare corners, gives the same as 0x00.
  const struct {
    unsigned neighbours;
    int tile;
    // A square that stands alone has tile 0 but join 15; one that is surrounded has tile 46 but
    // join 0.
    int join;
  } kCases[] = {{0x00, 0, 15},  {0x02, 0, 15}, {0x03, 1, 14},  {0x07, 4, 6},   {0xAA, 0, 15},
                {0xC1, 34, 12}, {0x81, 1, 14}, {0x55, 21, 31}, {0xFD, 45, 24}, {0xFF, 46, 0}};
  for (const auto& [neighbours, tile, join] : kCases) {
    EXPECT_EQ(EdgeTile(WithoutLoneCorners(neighbours)), tile) << neighbours;
    EXPECT_EQ(WallJoin(WithoutLoneCorners(neighbours)), join) << neighbours;
  }
}

TEST_F(ViewTest, FloorsHaveEdgesUntilTheyGoOnAllRound) {
  const SMapObjectType& grass = NewType(ObjectKind::Texture);
  const SMapObjectType& water = NewType(ObjectKind::AnimatedFloor);
  const SMapObjectType& road = NewType(ObjectKind::Texture);
  const SMapObjectType& edge = NewType(ObjectKind::FloorEdge, 47);
  Map(kWest).mapFloorType = &grass;
  // Water covers the nine squares from (9, 9) to (11, 11), so only the centre has water on all
  // eight sides.
  for (const Point at : WindowArea::Around({10, 10}, 1)) {
    Square(at).floorType = &water;
    Square(at).floorEdgeType = &edge;
  }
  Square({10, 11}).floor2Type = &road;
  Square({14, 10}).floorType = &NewType(ObjectKind::Wall);
  Rebuild();

  EXPECT_THAT(LayersAt({10, 10}), ElementsAre(water.GetPicture(0), 0, 0));
  EXPECT_THAT(LayersAt({9, 11}), ElementsAre(grass.GetPicture(0), water.GetPicture(0), 0));
  // (9, 11) is the south-west corner of the water, which goes on to the north, north-east and
  // east. That is mask 0x07, and EdgeTile makes it 4.
  EXPECT_EQ(Cell({9, 11}).floor.layers[1].mask, edge.GetPicture(4)) << "joins north and east";
  EXPECT_THAT(LayersAt({10, 11}),
              ElementsAre(grass.GetPicture(0), water.GetPicture(0), road.GetPicture(0)));
  EXPECT_EQ(MapSymbol{Cell({9, 11}).groundMapPicture}, MapSymbol::Water);
  EXPECT_EQ(MapSymbol{Cell({10, 11}).groundMapPicture}, MapSymbol::Road);
  EXPECT_EQ(MapSymbol{Cell({12, 11}).groundMapPicture}, MapSymbol::Ground);
  EXPECT_TRUE(Cell({14, 10}).floor.sunken);
}

TEST_F(ViewTest, RoofsJoinOnTheirOwnLevelAlsoInTheNextSection) {
  const SMapObjectType& roof = NewType(ObjectKind::Texture);
  constexpr Point kHouse{29, 10};
  PutWall(kHouse);
  Square(kHouse).wallType = &roof;
  SMapSquare2& porch = *Window().GetSquareExtra({30, 10});
  porch.objectType = &roof;
  SMapSquare2& tower = *Window().GetSquareExtra({29, 9});
  // The porch's object and the roof of the house both lie one storey up, while the tower's roof is
  // a storey higher still. So the house joins east (0x04), the porch joins west (0x40), and the
  // tower joins nothing although it is directly north of the house.
  tower.objectType = Square(kHouse).objectType;
  tower.wallType = &roof;
  Rebuild();
  EXPECT_EQ(Cell(kHouse).object.roofModel, WallJoin(0x04));
  EXPECT_EQ(Game().grid.Cell2(30, 10).object.roofModel, WallJoin(0x40));
  EXPECT_EQ(Game().grid.Cell2(29, 9).object.roofModel, WallJoin(0x00));

  // The current map has a visible instance with the same id.
  SResourceEx& hidden = AddInstance({30, 10});
  hidden.Clear(InstanceFlag::Visible);
  porch.objectObjectId = hidden.id;
  Rebuild();
  EXPECT_EQ(Game().grid.Cell2(30, 10).object.kind, ViewObjectKind::None);
  EXPECT_EQ(Cell(kHouse).object.roofModel, WallJoin(0x00));
}

TEST_F(ViewTest, AShelfShowsItsFirstTenItemsAndGoesWithItsWall) {
  constexpr Point kWall{10, 10};
  constexpr Point kFront{10, 11};
  static const SItemType kGem{.groundPicture = 77};
  PutWall(kWall);
  SItemContainer& goods = *Map(kWest).AddContainer();
  SResourceEx& shelf = AddInstance(kWall);
  shelf.containerId = goods.id;
  // Side 2 of the wall faces south. What hangs there is shown by the square in front, (10, 11), as
  // its north side, number 0.
  Square(kWall).sideType[2] = &NewType(ObjectKind::Shelf, 2);
  Square(kWall).sideObjectId[2] = shelf.id;
  Rebuild();
  const ViewSide& side = Cell(kFront).sides[0];
  EXPECT_EQ(side.decoration.picture, Square(kWall).sideType[2]->GetPicture(0));
  EXPECT_EQ(side.shelfPile, 0);

  goods.AddItems(&kGem, 12, Game().random);
  Update({kWall, 2});
  ASSERT_NE(side.shelfPile, 0);
  EXPECT_THAT(Game().grid.piles[side.shelfPile].pictures, testing::Each(77));

  SResourceEx& wall = AddInstance(kWall);
  wall.Clear(InstanceFlag::Visible);
  Square(kWall).objectObjectId = wall.id;
  // Only the wall's own square is queued, yet the cell south of it has to lose its shelf as well.
  Update({kWall});
  EXPECT_EQ(Cell(kWall).object.kind, ViewObjectKind::None);
  EXPECT_EQ(side.decoration.picture, 0);
}

TEST_F(ViewTest, LightIsLentAroundButNotPastACorner) {
  PutWall({10, 9});
  Cell({10, 10}).light = 576;
  SpreadLight(Window(), WindowArea::Around({10, 10}, 2), Game().grid);
  std::vector<int> lights;
  for (const Point at : WindowArea::Around({10, 10}, 1)) lights.push_back(Cell(at).light);
  // Each square that the light reaches gains 115, the source included: 256 becomes 371 and 576
  // becomes 691. The first three values are the northern row: the wall itself and the two corners
  // behind it, which stay at 256.
  EXPECT_THAT(lights, ElementsAre(256, 256, 256, 371, 691, 371, 371, 371, 371));
  EXPECT_EQ(Cell({12, 10}).light, 256);
}

TEST_F(ViewTest, ADimMapStaysEquallyDim) {
  Map(kCellar).flags |= static_cast<uint16_t>(MapFlag::Dim);
  Enter(kCellar);
  Wait(1000);
  EXPECT_EQ(Cell(kMiddle).light, 192);
  EXPECT_EQ(Cell({0, 0}).light, 192);
}

TEST_F(ViewTest, TheFogFollowsTheMapAndAnUnknownSkyIsForgotten) {
  const SViewGrid& grid = Game().grid;
  Game().weather.SetWeatherCloud("no such sky", 0);
  EXPECT_EQ(Game().weather.GetSkyName(), "");
  EXPECT_TRUE(grid.showsSky);
  EXPECT_EQ(grid.fogStart, 2 * kFogUnitsPerSquare);
  EXPECT_EQ(grid.fogEnd, 7 * kFogUnitsPerSquare);

  Map(kCellar).skyType = 0x1234;
  Enter(kCellar);
  EXPECT_FALSE(grid.showsSky || grid.showsRain);
  EXPECT_EQ(grid.fogColour, 0x1234);
  EXPECT_EQ(grid.fogStart, kFogUnitsPerSquare);
  EXPECT_EQ(Game().sky.GetViewFar(), 6);

  // The map is not entered again, so SetUpSky is called to bring the new range into the grid. A
  // range of 10 pulls the start of the fog in to 0 and the far limit from 6 to 1.
  Map(kCellar).viewRange = 10;
  Game().sky.SetUpSky();
  EXPECT_EQ(grid.fogStart, 0);
  EXPECT_EQ(Game().sky.GetViewFar(), 1);
}

}  // namespace
