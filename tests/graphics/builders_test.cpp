/*
 * Fills cells of a view grid by hand, renders them and looks for plain colours in the result,
 * which shows where each kind of thing ends up on the view. The fixture keeps a stage with the
 * grid, the pictures and the viewpoint, and names the player's square and the one ahead. A test
 * changes the cells first and renders afterwards; a later change needs another Render to be seen.
 * Most expected places follow from the near edge of the square ahead, where pictures keep their
 * own size.
 */
#include <gtest/gtest.h>

#include "support/view_stage.h"

namespace {

using Kind = ViewObjectKind;

constexpr Rgb565 kRed = 0xF800;
constexpr Rgb565 kGreen = 0x07E0;
constexpr Rgb565 kBlue = 0x001F;
constexpr Rgb565 kGrey = 0x8410;

// The player looks north from the middle of square (17, 17). The near edge of the square ahead is
// then shown pixel for pixel: 336 wide from x = 22, and 240 high with the ground at y = 220.
class BuildersTest : public ::testing::Test {
 protected:
  // A point is packed as three numbers of five bits, x, y and height. Sixteen is the middle, and y
  // = 1 lies just inside the north side.
  static constexpr PackedPoint kMiddleOfNorthSide = 16 | 1 << 5 | 16 << 10;

  uint16_t Halves(Size size) {
    return stage.Add(
        PaintPicture(size, [=](int x, int /*y*/) { return x < size.width / 2 ? kRed : kGreen; }));
  }
  // Wall pictures are stored lying on their side: the 240 columns are the height of the wall and
  // the 336 rows its width.
  SViewObject Wall() { return {Kind::Block, {{{stage.AddPlain({240, 336}, kGrey)}}}}; }

  // Rounding may move each edge by a pixel.
  static ::testing::AssertionResult Shows(const Canvas& view, Rgb565 colour, Rect expected) {
    const Rect seen = view.BoundsOf(colour);
    // Each edge is compared on its own, because comparing only place and size could let two small
    // errors add up. Stray pixels of the colour elsewhere widen the bounds and fail the check.
    const int miss = std::max({std::abs(seen.x - expected.x), std::abs(seen.y - expected.y),
                               std::abs(seen.Right() - expected.Right()),
                               std::abs(seen.Bottom() - expected.Bottom())});
    return ::testing::AssertionResult(miss <= 1)
           << "it is at " << seen.x << ", " << seen.y << ", " << seen.width << " x " << seen.height;
  }

  // The stage must stay above the two references, which point into its grid.
  ViewStage stage;
  SViewCell& here = stage.grid.Cell(17, 17);
  SViewCell& ahead = stage.grid.Cell(17, 16);
};

TEST_F(BuildersTest, WallPictureIsTransposedOnEveryFace) {
  // Picture columns run down the wall and rows run along it. The wall reaches from y = -20 to 220,
  // so the view's (30, 110) is column 130 and row 8, which is red; y = 90 gives column 110, and x
  // = 200 gives row 178, both outside the red part.
  const auto paint = [](int x, int y) { return x >= 120 && y < 168 ? kRed : kGrey; };
  const SViewObject wall = {Kind::Block, {{{stage.Add(PaintPicture({240, 336}, paint))}}}};
  for (const Point at : {Point{17, 16}, {16, 17}, {17, 18}, {18, 17}}) {
    stage.grid.Cell(at.x, at.y).object = wall;
  }
  for (const int angle : {0, 90, 180, 270}) {
    stage.Look(17.5, 17.5, angle);
    Canvas view = stage.Render();
    EXPECT_EQ(view.At(30, 110), kRed) << angle;
    EXPECT_EQ(view.At(30, 90), kGrey) << angle;
    EXPECT_EQ(view.At(200, 110), kGrey) << angle;
  }
}

TEST_F(BuildersTest, WallTakesItsLightAndOverlayFromTheSquareBeforeIt) {
  ahead.object = Wall();
  // The face belongs to the player's square, not to the wall's, and still covers the wall.
  here.sides[0].face = {.picture = stage.AddPlain({240, 336}, kRed), .painted = true};
  EXPECT_TRUE(Shows(stage.Render(), kRed, {22, 0, 336, 220}));
  // Without light on the square in front, the wall fades fully into the fog colour, though its own
  // square is as bright as before.
  here.light = 0;
  stage.grid.fogColour = kBlue;
  EXPECT_EQ(stage.Render().At(190, 100), kBlue);
}

TEST_F(BuildersTest, FloorHasItsFirstColumnInTheWestFromEitherSide) {
  ahead.floor.layers[0].picture = Halves({256, 256});
  EXPECT_EQ(stage.Render().At(150, 180), kRed);
  // From the square to the west, facing east, the western half is the nearer one, so red is low on
  // the view and green above it.
  stage.Look(16.5, 16.5, 270);
  EXPECT_EQ(stage.Render().At(190, 210), kRed);
  EXPECT_EQ(stage.Render().At(190, 140), kGreen);
}

TEST_F(BuildersTest, FloorOfThreeLayersLosesItsDecoration) {
  ahead.floor.layers = {{{stage.AddPlain({256, 256}, kGrey)}, {stage.AddPlain({256, 256}, kBlue)}}};
  ahead.object = {Kind::FloorDecoration, {{{stage.AddPlain({256, 256}, kRed)}}}};
  EXPECT_EQ(stage.Render().At(190, 180), kRed);
  // The third layer takes the place of the decoration, so the object is no longer drawn although
  // it is still set.
  ahead.floor.layers[2].picture = stage.AddPlain({256, 256}, kGreen);
  EXPECT_EQ(stage.Render().At(190, 180), kGreen);
}

TEST_F(BuildersTest, NeighbouringPitsShareNoWall) {
  ahead.floor = {{{{stage.AddPlain({240, 336}, kRed)}}}, true};
  EXPECT_EQ(stage.Render().At(190, 140), kRed);
  // Once the square beyond is sunken too, the wall between them goes and the far wall of the
  // second pit is seen instead.
  stage.grid.Cell(17, 15).floor = {{{{stage.AddPlain({240, 336}, kGreen)}}}, true};
  EXPECT_EQ(stage.Render().At(190, 140), kGreen);
}

TEST_F(BuildersTest, RoofShowsOnTheEdgesThatItsModelNames) {
  SViewObject& house = stage.grid.Cell(17, 13).object = Wall();
  house.parts[BlockPart::kRoof].picture = stage.AddPlain({256, 125}, kRed);
  // These are the numbers that WallJoin gives: 15 stands alone and has edges all round, 0 is
  // surrounded and has none.
  for (const int model : {0, 1, 4, 15, 16, 41, 48}) {
    house.roofModel = static_cast<uint8_t>(model);
    const bool hasSouthEdge = model == 4 || model == 15 || model == 41;
    EXPECT_EQ(stage.Render().At(190, 20) == kRed, hasSouthEdge) << model;
  }
}

TEST_F(BuildersTest, MonsterStandsOnItsAnchorRowAndCanBeMirroredAndMarked) {
  // Slot 1 is used while the others stay 0, so the monster must be found in whichever slot it has.
  ahead.monsterSlot[1] = 9;
  SViewMonster& monster = stage.grid.monsters[9];
  // The anchor of 10 lets the picture reach ten rows below the ground line at 220: it is 150 high
  // and ends at 230.
  monster = {stage.AddPlain({100, 150}, kRed, 10), 0, kSquareCentre, 0xFFFF};
  EXPECT_TRUE(Shows(stage.Render(), kRed, {140, 80, 100, 150}));

  monster.picture = Halves({100, 150});
  monster.mirrored = true;
  // At 50 percent the mark of 40 x 40 becomes 20 x 20, with its middle at (190, 120).
  monster.hitMarkPercent = 50;
  stage.grid.hitMarks[0] = SPictureData(stage.Record(stage.AddPlain({40, 40}, kBlue)));
  const Canvas view = stage.Render();
  EXPECT_TRUE(Shows(view, kGreen, {140, 70, 50, 150}));
  EXPECT_TRUE(Shows(view, kBlue, {180, 110, 20, 20}));
}

TEST_F(BuildersTest, ObjectOnTheMiddleOfTheNextSquareIsShownAtItsOwnSizeWithItsOverlay) {
  const ViewPart body = {stage.AddPlain({80, 100}, kRed), 0, kSquareCentre, kSquareCentre};
  // The overlay's -5 and 20 count from the top left corner of the body: 150 - 5 is 145 and 63 + 20
  // is 83.
  ahead.object = {Kind::Standing, {{body, {stage.AddPlain({10, 10}, kBlue), 0, -5, 20}}}};
  const Canvas view = stage.Render();
  EXPECT_TRUE(Shows(view, kRed, {150, 63, 80, 100}));
  EXPECT_TRUE(Shows(view, kBlue, {145, 83, 10, 10}));
}

// Seen along its own column, a pillar mirrors the two pictures on its west side only.
TEST_F(BuildersTest, PillarStandsOnItsNearCornersAndMirrorsItsLeftSide) {
  ahead.object = {Kind::Pillar, {{{Halves({56, 100})}}}};
  const Canvas view = stage.Render();
  EXPECT_EQ(view.At(30, 200), kGreen);
  EXPECT_EQ(view.At(70, 200), kRed);
  EXPECT_EQ(view.At(310, 200), kRed);
  EXPECT_EQ(view.At(350, 200), kGreen);
  // The pillar is 100 high and stands on the ground at 220, so it has to end at 120.
  EXPECT_NE(view.At(30, 115), kGreen);
}

TEST_F(BuildersTest, TallTreeIsHiddenByTheUpperStoreyOfANearerHouse) {
  const ViewPart tree = {stage.AddPlain({60, 400}, kGreen), 0, kSquareCentre, kSquareCentre};
  stage.grid.Cell(17, 12).object = {Kind::Standing, {{tree}}};
  stage.grid.Cell(17, 14).object = Wall();
  // The tree must be visible over a single storey first, or its absence below would prove nothing.
  EXPECT_GT(stage.Render().Count(kGreen), 0);
  stage.grid.Cell2(17, 14).object = Wall();
  EXPECT_EQ(stage.Render().Count(kGreen), 0);
}

TEST_F(BuildersTest, ThingsOnAWallSeenHeadOnComeBeforeItAndShelfItemsBeforeThem) {
  // Facing south, the wall is added after the things on it.
  stage.Look(17.5, 17.5, 180);
  stage.grid.Cell(17, 18).object = Wall();
  stage.grid.piles[3].pictures = {stage.AddPlain({20, 20}, kBlue), stage.AddPlain({9, 9}, 1)};
  // The decoration hangs on the south side, y = 31, and shows pile 3 as its shelf. It is 100 wide
  // around x = 190, so its red half covers 140 to 190, and the first item stands at the middle of
  // its lower edge.
  here.sides[2] = {{16 | 31 << 5 | 16 << 10, Halves({100, 60}), 0, true}, {}, 3};
  const Canvas flat = stage.Render();
  EXPECT_TRUE(Shows(flat, kRed, {140, 40, 50, 60}));
  EXPECT_TRUE(Shows(flat, kBlue, {180, 80, 20, 20}));
  EXPECT_GT(flat.Count(1), 0);

  here.sides[2].decoration.flat = false;
  EXPECT_TRUE(Shows(stage.Render(), kRed, {140, 40, 50, 60}));
  // The top bit of a placement is no part of it.
  here.sides[2].decoration.point |= 0x8000;
  EXPECT_TRUE(Shows(stage.Render(), kRed, {140, 40, 50, 60}));
}

TEST_F(BuildersTest, FlatPictureCannotBeSeenFromBehind) {
  here.sides[0].decoration = {kMiddleOfNorthSide, stage.AddPlain({100, 60}, kRed), 0, true};
  EXPECT_GT(stage.Render().Count(kRed), 0);
  // The player now stands on the other side of the decoration, with no wall between to hide it.
  stage.Look(17.5, 15.5, 180);
  EXPECT_EQ(stage.Render().Count(kRed), 0);
}

TEST_F(BuildersTest, PileShowsEachItemAtAPlaceOfItsOwn) {
  ahead.pileIndex = 1;
  for (Rgb565 i = 0; i < 10; ++i) stage.grid.piles[1].pictures[i] = stage.AddPlain({12, 8}, i + 1);
  const Canvas view = stage.Render();
  // Each item has its own colour and a picture of 96 pixels, so more than 20 visible pixels mean
  // that the others do not bury it.
  for (Rgb565 colour = 1; colour <= 10; ++colour) EXPECT_GT(view.Count(colour), 20) << colour;
}

// Squares are visited from the north, so a frame that ran out of room would lose the nearest ones.
TEST_F(BuildersTest, DenseWoodAsFarAsTheEyeCanSeeKeepsItsNearestPlants) {
  const auto wood = [](uint16_t plant) {
    SViewObject group = {Kind::Group};
    for (size_t i = 0; i < group.parts.size(); ++i) {
      // The plants stand along a diagonal, x growing by 0x2000 while y falls by 0x1C00, so they do
      // not hide one another completely.
      group.parts[i] = {plant, 0, static_cast<uint16_t>(0x1800 + i * 0x2000),
                        static_cast<uint16_t>(0xE000 - i * 0x1C00)};
    }
    return group;
  };
  const SViewObject far = wood(stage.AddPlain({30, 60}, kGreen));
  for (SViewCell& cell : stage.grid.cells) cell.object = far;
  here.object = {};
  ahead.object = wood(stage.AddPlain({30, 60}, kRed));
  // The fog is moved far out so that the distant squares are drawn as well and take up their share
  // of room.
  stage.SetFog(14, 15, kGrey);
  EXPECT_GT(stage.Render().Count(kRed), 7 * 30 * 20);
}

TEST_F(BuildersTest, AnItemUnderfootIsInViewWhicheverWayThePlayerFaces) {
  here.pileIndex = 1;
  stage.grid.piles[1].pictures[0] = stage.AddPlain({12, 8}, kRed);
  for (const int angle : {0, 90, 180, 270}) {
    stage.Look(17.5, 17.5, angle);
    EXPECT_GT(stage.Render().Count(kRed), 20) << angle;
  }
}

TEST_F(BuildersTest, ForcePlaneAndBridgeFaceThePlayerFromBothSides) {
  ahead.object = {.kind = Kind::ForcePlane, .parts = {{{Halves({336, 240})}}}};
  stage.grid.Cell2(17, 16).object = {Kind::Footbridge, {{{stage.AddPlain({336, 60}, kBlue)}}}};
  const struct {
    double x, y, angle;
  } places[] = {{17.5, 19.5, 0}, {20.5, 16.5, 90}, {17.5, 13.5, 180}, {14.5, 16.5, 270}};
  for (const auto& [x, y, angle] : places) {
    // The plane has to cross the line of sight, so it runs along x when the player looks north or
    // south. The comparison is exact because 17.5 is the very number in the table.
    ahead.object.runsAlongX = x == 17.5;
    stage.Look(x, y, angle);
    const Canvas view = stage.Render();
    // Red is on the left from all four places, so the picture is never seen mirrored.
    EXPECT_EQ(view.At(180, 70), kRed) << angle;
    EXPECT_EQ(view.At(200, 70), kGreen) << angle;
    EXPECT_EQ(view.At(190, 20) == kBlue, ahead.object.runsAlongX) << angle;
  }
}

TEST_F(BuildersTest, DoorwayLinesTheWallsBesideIt) {
  ahead.object = {Kind::Doorway, {{{stage.AddPlain({336, 240}, kRed)}}}};
  stage.grid.Cell(16, 16).object = stage.grid.Cell(18, 16).object = Wall();
  const Canvas view = stage.Render();
  // The red doorway picture covers the flanks of the two neighbouring walls, while the middle
  // stays open.
  EXPECT_EQ(view.At(60, 100), kRed);
  EXPECT_EQ(view.At(320, 100), kRed);
  EXPECT_NE(view.At(190, 100), kRed);
}

class DoorTest : public BuildersTest {
 protected:
  // The leaf's place on the view when it is shut.
  static constexpr Rect kShut = {65, 23, 250, 197};

  DoorTest() {
    // A frame that hides nothing, so that only the builder keeps the leaf in its place.
    door.kind = Kind::Panel;
    door.parts[PanelPart::kFrame].picture = stage.AddPlain({336, 240}, kTransparentPixel);
    // The leaf sits 43 to the right of and below the frame's corner, which is at (22, -20); this
    // is where the 65 and 23 of kShut come from.
    door.parts[PanelPart::kLeaf] = {Halves({250, 197}), 0, 43, 43};
  }

  Canvas OpenedByAThird(LeafMotion motion) {
    door.leafMotion = motion;
    door.openAmount = kLeafFullyOpen / 3;
    return stage.Render();
  }

  SViewObject& door = ahead.object;
};

TEST_F(DoorTest, LeafSinksRisesOrSplitsWithinItsPlace) {
  EXPECT_TRUE(Shows(OpenedByAThird(LeafMotion::None), kRed, {65, 23, 125, 197}));
  // A third of 197 is about 66, so the top edge goes from 23 down to 89 and 131 rows remain above
  // the ground.
  EXPECT_TRUE(Shows(OpenedByAThird(LeafMotion::Sinks), kRed, {65, 89, 125, 131}));
  EXPECT_TRUE(Shows(OpenedByAThird(LeafMotion::Rises), kRed, {65, 23, 125, 131}));
  // Each half is 125 wide and moves outwards by about 42. The part that passes the edge of the
  // leaf's place is cut off, which leaves 83.
  EXPECT_TRUE(Shows(OpenedByAThird(LeafMotion::Splits), kRed, {65, 23, 83, 197}));
  EXPECT_TRUE(Shows(OpenedByAThird(LeafMotion::Splits), kGreen, {232, 23, 83, 197}));
}

TEST_F(DoorTest, OverlayMovesWithTheLeafAndTrimStaysInFront) {
  door.parts[PanelPart::kLeafOverlay] = {stage.AddPlain({20, 100}, kBlue), 0, 100, 43};
  door.parts[PanelPart::kMechanism] = {stage.AddPlain({10, 10}, kGrey), 0, 105, 50};
  const Canvas view = OpenedByAThird(LeafMotion::Rises);
  // The overlay starts at row 23 and rises by 66 with the leaf, so 34 of its 100 rows remain. The
  // trim stays at (127, 30), fully visible in front.
  EXPECT_TRUE(Shows(view, kBlue, {122, 23, 20, 34}));
  EXPECT_TRUE(Shows(view, kGrey, {127, 30, 10, 10}));
}

TEST_F(DoorTest, LeafGlowsWhiteAndIsGoneWhenFullyOpen) {
  door.leafGlows = true;
  EXPECT_TRUE(Shows(OpenedByAThird(LeafMotion::None), kWhitePixel, kShut));
  door.openAmount = kLeafFullyOpen;
  EXPECT_EQ(stage.Render().Count(kWhitePixel), 0);
}

TEST_F(DoorTest, DoorBetweenNorthAndSouthWallsIsSeenFromEastAndWest) {
  stage.grid.Cell(17, 15).object = here.object = Wall();
  for (const int side : {-1, 1}) {
    // Side -1 stands in the west and looks east at 270 degrees, side 1 stands in the east and
    // looks west at 90.
    stage.Look(17.5 + side, 16.5, 180 - side * 90);
    EXPECT_TRUE(Shows(OpenedByAThird(LeafMotion::None), kRed, {65, 23, 125, 197})) << side;
  }
}

TEST_F(BuildersTest, SkyScrollsWithTheViewAndWrapsAround) {
  stage.grid.showsSky = true;
  stage.grid.skyPicture = Halves({760, 110});
  const auto redPart = [&](int angle) {
    stage.Look(17.5, 17.5, angle);
    const Rect red = stage.Render().BoundsOf(kRed);
    return std::pair(red.x, red.Right());
  };
  // The view is 380 wide, half of the sky picture, and 30 degrees move the sky by 190 columns. At
  // 330 the red half fills the view exactly; at 0 the seam between the end and the start of the
  // picture is in the middle.
  EXPECT_EQ(redPart(330), std::pair(0, 380));
  EXPECT_EQ(redPart(300), std::pair(0, 190));
  EXPECT_EQ(redPart(0), std::pair(190, 380));
}

TEST_F(BuildersTest, HandsAreCroppedIntoTheBottomCorners) {
  SViewGrid& grid = stage.grid;
  // These are shares in percent: 30 of the 100 columns are shown in the right-hand corner, while
  // 104 is more than the picture has and shows its whole height.
  grid.weaponHand = {.picture = stage.AddPlain({100, 100}, kBlue), .effX = 30, .effY = 104};
  grid.offHand = {Halves({100, 100}), 0, 5, 7, 40, 20};
  EXPECT_EQ(stage.Render().BoundsOf(kBlue), (Rect{350, 140, 30, 100}));
  EXPECT_EQ(stage.Render().BoundsOf(kGreen), (Rect{0, 220, 40, 20}));
  grid.offHandMirrored = true;
  EXPECT_EQ(stage.Render().BoundsOf(kRed), (Rect{0, 220, 40, 20}));
  grid.arrowShown = true;
  // The arrow is placed from the weapon's corner at (350, 140) by the off hand's 5 and 7, and cut
  // off where the view ends.
  EXPECT_EQ(stage.Render().BoundsOf(kRed), (Rect{355, 147, 25, 93}));
}

TEST_F(BuildersTest, HeldItemReachesAboveTheViewButStopsAtTheTopOfTheScreen) {
  SViewGrid& grid = stage.grid;
  grid.weaponHand = {.picture = stage.AddPlain({100, 300}, kBlue), .effX = 100, .effY = 100};
  grid.offHand = {.picture = stage.AddPlain({20, 400}, kRed), .scaleX = 10, .scaleY = 20};
  grid.arrowShown = true;
  stage.Render();
  // The weapon's top is 60 rows above the view, which starts on row 10 of the screen.
  EXPECT_EQ(stage.screen.BoundsOf(kRed), (Rect{300, 0, 20, 250}));
}

// Only a full-sized view passes a share above the whole picture on; drawing then keeps to it.
TEST_F(BuildersTest, HandsShrinkByLessThanASmallView) {
  SViewGrid& grid = stage.grid;
  grid.weaponHand = {.scaleX = 100, .scaleY = 104};
  const auto sharesIn = [&](Size view) {
    grid.view = Rect::At({}, view);
    // The shares follow the view only when they are worked out anew.
    grid.RecomputeSizes();
    return std::pair<int, int>(grid.weaponHand.effX, grid.weaponHand.effY);
  };
  // Width and height are treated apart: a narrow view takes only from the width, a low one only
  // from the height, and a taller view does not raise the 104.
  EXPECT_EQ(sharesIn({240, 320}), std::pair(84, 104));
  EXPECT_EQ(sharesIn({380, 200}), std::pair(100, 81));
}

}  // namespace
