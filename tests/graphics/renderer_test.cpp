/*
 * Renders scenes through a ViewStage and judges whole canvases: no cracks, no unpainted pixels,
 * nothing drawn beside the view. The scene tests set up the stage's grid and pictures, aim it with
 * Look, call Render, and then count pixels of a known colour or of ViewStage::kUnpainted. Random
 * views are drawn in numbered rounds, and a failure names its round. The camera and the square
 * walk are also tested on their own, against worked numbers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "graphics/renderer/camera.h"
#include "graphics/renderer/square_walk.h"
#include "support/png_writer.h"
#include "support/sample_scenes.h"
#include "support/view_stage.h"

namespace {

constexpr Rgb565 kFog = 0x0841;

// The product with the double range comes before the division, so no fraction is lost: a draw of
// 250 between 15.5 and 19.5 gives 16.5.
double Between(SRandom& random, double low, double high) {
  return low + (high - low) * random.Next(1000) / 1000;
}

// Every other view is along an axis, where most special cases lie.
void LookAnywhere(ViewStage& stage, SRandom& random, double low, double high) {
  // Drawn in statements of their own, since C++ leaves the order in which call arguments are
  // evaluated open, and another order would give other views.
  const double x = Between(random, low, high);
  const double y = Between(random, low, high);
  const bool alongAxis = random.Next(2) == 0;
  stage.Look(x, y, alongAxis ? random.Next(4) * 90 : Between(random, 0, 360));
}

// Only an item held in the hand may reach above the view.
bool MarginIsUntouched(const ViewStage& stage) {
  const Rect view = stage.grid.view;
  // Holds when the pixels from `from` up to, but not including, `to` are all unpainted. An empty
  // span passes, as when the view reaches the edge of the screen.
  const auto unpainted = [&](int y, int from, int to) {
    const Rgb565* row = &stage.screen.pixels[static_cast<size_t>(y) * stage.screen.size.width];
    return std::count(row + from, row + to, ViewStage::kUnpainted) == to - from;
  };
  for (int y = 0; y < stage.screen.size.height; ++y) {
    // Beside the view only the strips to its left and right are checked. With the arrow shown, the
    // rows above are treated alike, which leaves the columns over the view free. In the remaining
    // rows gapEnd is view.x, so the two spans meet and cover the whole row.
    const bool besideView = y < view.Bottom() && (y >= view.y || stage.grid.arrowShown);
    const int gapEnd = besideView ? view.Right() : view.x;
    if (!unpainted(y, 0, view.x) || !unpainted(y, gapEnd, stage.screen.size.width)) return false;
  }
  return true;
}

TEST(Camera, ProjectsThirtyDegreesOntoTheEdgeAndEyeHeightOntoTheHorizon) {
  ViewStage stage;
  Camera camera;
  camera.SetView(stage.grid, {380, 240});
  camera.UpdateCamera(stage.grid);
  EXPECT_EQ(camera.Eye(), (Point{17920, 17920 + 490}));
  EXPECT_EQ(camera.FarDistance(), 7 * 1024 + 1001);
  // 579 / 1002 is about the tangent of thirty degrees. Screen coordinates are in sixteenths of a
  // pixel here, so the tolerance for x is a sixteenth of a pixel.
  const Vertex edge = camera.ProjectPoint({579, 0, 1002});
  EXPECT_NEAR(edge.x, 380 * 16, 1);
  EXPECT_EQ(edge.y, 50 * 16);
}

TEST(SquareWalk, VisitsEverySquareThatTheTriangleTouchesOnce) {
  // Collects the squares in the order of the visits, so the comparisons check order and repeats
  // too, not just which squares are found.
  const auto walk = [](const std::array<Point, 3>& triangle) {
    std::vector<Point> squares;
    SquareWalk(triangle).ForEach([&](Point square) { squares.push_back(square); });
    return squares;
  };
  EXPECT_EQ(walk({{{100, 100}, {900, 200}, {500, 800}}}), (std::vector<Point>{{0, 0}}));
  // Taking 1024 units to a square, the corners lie in (0,2), (-1,-1) and (1,0). Coordinates must
  // be rounded down: cutting -100 towards zero would put it in square 0. The walk goes by rising
  // y, then rising x, and leaves out squares such as (1,-1) that only the bounding box touches.
  EXPECT_EQ(
      walk({{{500, 2500}, {-700, -100}, {1500, 300}}}),
      (std::vector<Point>{{-1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}, {0, 2}}));
}

TEST(Renderer, ClosedRoomShowsNoCrackFromAnyPlace) {
  ViewStage stage;
  const uint16_t stone = stage.AddPlain({64, 64}, 0x8410);
  // Of the same colour as the walls, so any part of the view that this picture fills counts as
  // stone as well.
  stage.grid.skyPicture = stone;
  // The fog is beyond the walls, so it can show only through a crack.
  stage.SetFog(14, 15, kFog);
  for (int y = 14; y <= 20; ++y) {
    for (int x = 14; x <= 20; ++x) {
      stage.grid.Cell(x, y).floor.layers[0].picture = stone;
      // Squares 14 and 20 are the ring of walls; the 5 by 5 squares within it get a floor only.
      if (x > 14 && x < 20 && y > 14 && y < 20) continue;
      stage.grid.Cell(x, y).object = {ViewObjectKind::Block, {{{stone}}}};
      stage.grid.Cell2(x, y).object = stage.grid.Cell(x, y).object;
    }
  }
  SRandom random;
  for (int round = 0; round < 400; ++round) {
    // The open space runs from 15 to 20, so this keeps the eye at least half a square from the
    // walls.
    LookAnywhere(stage, random, 15.5, 19.5);
    // The count must equal the whole view, so a single pixel of fog or of unpainted background
    // fails.
    ASSERT_EQ(stage.Render().Count(0x8410), 380 * 240) << "round " << round;
  }
}

// The parameter is the function that fills the stage. Being a plain pointer, it can also be
// compared to tell which scene is running.
class SampleScene : public ::testing::TestWithParam<void (*)(ViewStage&)> {};

// Names go by position in the list, so they must be kept in step with it. A third scene would be
// called Dungeon too, and GoogleTest refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(Renderer, SampleScene,
                         ::testing::Values(BuildSampleTown, BuildSampleDungeon),
                         [](const auto& test) { return test.index == 0 ? "Town" : "Dungeon"; });

TEST_P(SampleScene, VisibilityPassChangesNoPixelAndNothingLeavesTheView) {
  ViewStage stage;
  GetParam()(stage);
  SRandom random;
  for (int round = 0; round < 300; ++round) {
    LookAnywhere(stage, random, 13, 21);
    stage.renderer.SetVisibilityPass(false);
    // Held as a Canvas of its own, to be compared after the second Render. The margin check below
    // therefore looks at the screen as drawn with the pass switched on.
    const Canvas everything = stage.Render();
    stage.renderer.SetVisibilityPass(true);
    ASSERT_TRUE(stage.Render().pixels == everything.pixels) << "round " << round;
    ASSERT_TRUE(MarginIsUntouched(stage)) << "round " << round;
  }
}

// From every open square and in many directions a busy scene leaves no pixel unpainted. With
// VALDRUNE_SCREENSHOTS set to a folder, the views along the axes are left there to be looked at.
TEST_P(SampleScene, IsPaintedAllOverFromEveryOpenSquare) {
  ViewStage stage;
  GetParam()(stage);
  const char* folder = std::getenv("VALDRUNE_SCREENSHOTS");
  const std::string name = GetParam() == BuildSampleTown ? "town" : "dungeon";
  for (int y = 12; y <= 22; ++y) {
    for (int x = 12; x <= 22; ++x) {
      const SViewCell& cell = stage.grid.Cell(x, y);
      // The eye is put in the middle of the square, so squares with an object or a sunken floor
      // are passed over.
      if (cell.object.kind != ViewObjectKind::None || cell.floor.sunken) continue;
      for (int degrees = 0; degrees < 360; degrees += 30) {
        stage.Look(x + 0.5, y + 0.5, degrees);
        const Canvas view = stage.Render();
        ASSERT_EQ(view.Count(ViewStage::kUnpainted), 0) << x << "," << y << " at " << degrees;
        // The folder is null when the variable is unset. Otherwise each open square gives four
        // pictures, such as town_12_13_90.png; a failed write is reported without ending the test.
        if (folder && degrees % 90 == 0) {
          const std::string file = name + "_" + std::to_string(x) + "_" + std::to_string(y) + "_" +
                                   std::to_string(degrees) + ".png";
          EXPECT_TRUE(WritePng(std::filesystem::path(folder) / file,
                               {{view.size.width, view.size.height}, view.pixels}));
        }
      }
    }
  }
}

TEST(Renderer, OpenCountryIsPaintedAllOverAtAnyViewSizeAndRange) {
  ViewStage stage;
  stage.grid.showsSky = true;
  stage.grid.skyPicture = stage.AddPlain({760, 110}, 0x001F);
  const uint16_t grass = stage.AddPlain({256, 256}, 0x07E0);
  for (SViewCell& cell : stage.grid.cells) cell.floor.layers[0].picture = grass;
  SRandom random;
  for (int round = 0; round < 200; ++round) {
    // Sizes go from 200 by 150 up to 380 by 240.
    stage.grid.view = {10, 10, 200 + random.Next(181), 150 + random.Next(91)};
    stage.grid.skyTurn = random.Next(360 * kViewDegree);
    // The fog may end where it starts, at 1, which leaves no distance over which it could thicken.
    stage.SetFog(1, 1 + random.Next(15), kFog);
    LookAnywhere(stage, random, 0, 35);
    ASSERT_EQ(stage.Render().Count(ViewStage::kUnpainted), 0) << "round " << round;
  }
}

// Fills records with anything that their fields can hold.
class Scrambler {
 public:
  explicit Scrambler(ViewStage& stage) : stage_(stage) {
    for (int i = 0; i < 24; ++i) {
      const auto format = static_cast<PictureFormat>(i % 3);
      // Both sides are even. The first twelve pictures are 2, 4 or 6 wide, the later ones up to
      // 300.
      const Size size = {2 + 2 * random_.Next(i < 12 ? 3 : 150), 2 + 2 * random_.Next(i % 4 * 40)};
      const auto paint = [](int x, int y) { return Rgb565((x ^ y) % 3 * 500); };
      stage.Add(PaintPicture(size, paint, format), random_.Next(256) - 128);
    }
    stage.Add({1, 0, 200, 0, 200, 0, 0, 0, 1, 2, 3});
    stage.grid.hitMarks[0] = SPictureData(stage.Record(20));
  }

  void Scramble() {
    SViewGrid& grid = stage_.grid;
    for (SViewCell& cell : grid.cells) ScrambleGround(cell);
    for (SViewCell2& cell : grid.cells2) ScrambleStorey(cell);
    // Index is called once per pile, so all pictures of a pile are the same one.
    for (SViewPile& pile : grid.piles) pile.pictures.fill(Index());
    for (SViewMonster& monster : grid.monsters) {
      // Values in braces are evaluated from left to right, so the order of the draws is fixed,
      // unlike that of the arguments in a call.
      monster = {Index(), Index(), Word(), Word(), Word(), Flag(), Flag(), 0, Word()};
    }
    grid.offHand = {Index(), Index(), Word(), Word(), Word(), Word()};
    grid.weaponHand = {Index(), Index(), Word(), Word(), Word(), Word()};
  }

  void ScrambleView() {
    SViewGrid& grid = stage_.grid;
    // Reaches below square 0, so the eye can also stand outside the grid.
    LookAnywhere(stage_, random_, -3, 38);
    grid.view = {10, 10, 1 + random_.Next(380), 1 + random_.Next(240)};
    // Start and end are drawn independently, so the fog may also end before it starts.
    grid.fogStart = random_.Next(5000);
    grid.fogEnd = random_.Next(5000);
    grid.skyPicture = Index();
    grid.showsSky = grid.showsRain = Flag();
    grid.arrowShown = Flag();
    grid.offHandMirrored = Flag();
  }

 private:
  // The range goes past the number of pictures, so some records refer to a picture that the stage
  // does not have.
  uint16_t Index() { return static_cast<uint16_t>(random_.Next(stage_.PictureCount() + 2)); }
  // Half of the draws stay below 300. Drawn evenly from all 16-bit values, fewer than one in two
  // hundred would be that small, and small values would hardly be tried.
  uint16_t Word() { return static_cast<uint16_t>(random_.Next(Flag() ? 300 : 0x10000)); }
  bool Flag() { return random_.Next(2) == 0; }

  void ScrambleGround(SViewCell& cell) {
    // A ground cell can be passed as an SViewCell2, so it gets its object, sides and light in the
    // same way as an upper one.
    ScrambleStorey(cell);
    for (ViewFloorLayer& layer : cell.floor.layers) layer = {Index(), Index(), Index()};
    cell.floor.sunken = random_.Next(5) == 0;
    cell.pileIndex = Word();
    cell.monsterSlot = {Word(), Word()};
    cell.missile = {Index(), Index(), Word(), Word(), Word()};
  }

  void ScrambleStorey(SViewCell2& cell) {
    SViewObject& object = cell.object;
    object.kind = static_cast<ViewObjectKind>(random_.Next(16));
    for (ViewPart& part : object.parts) part = {Index(), Index(), Word(), Word()};
    // Words from 0x8000 up turn into negative elevations.
    object.elevation = static_cast<int16_t>(Word());
    object.roofModel = static_cast<uint8_t>(random_.Next(64));
    object.runsAlongX = object.leafGlows = Flag();
    object.leafMotion = static_cast<LeafMotion>(random_.Next(4));
    object.openAmount = random_.Next(64);
    for (ViewSide& side : cell.sides) {
      side = {{Word(), Index(), Index(), Flag()}, {Word(), Index(), Index(), Flag()}, Word()};
    }
    cell.light = Word();
  }

  ViewStage& stage_;
  SRandom random_;
};

// Under the sanitizers this also shows that nothing is read out of bounds, and nothing overflows.
TEST(Renderer, RandomRecordsNeverDrawOutsideTheView) {
  ViewStage stage;
  Scrambler scrambler(stage);
  stage.renderer.SpawnParticles(300, kSampleRain);
  for (int round = 0; round < 120; ++round) {
    // New records come in rounds 0, 40 and 80, and each set is then seen from forty different
    // views. Round 0 has to be among them, or the first views would show an empty grid.
    if (round % 40 == 0) scrambler.Scramble();
    scrambler.ScrambleView();
    stage.Render();
    ASSERT_TRUE(MarginIsUntouched(stage)) << "round " << round;
  }
}

TEST(Renderer, ThumbnailKeepsTheProportionsOfTheView) {
  ViewStage stage;
  const auto picturedPart = [&](Size view) {
    stage.grid.view = Rect::At({10, 10}, view);
    Canvas thumbnail({80, 50}, 1);
    // Nothing is rendered before this, so the pictured part keeps the unpainted colour and its
    // bounds can be measured. No pixel may keep the 1 that the thumbnail starts with, so the bars
    // around the picture must be written as well.
    stage.renderer.DrawMapOverlay(thumbnail.pixels, thumbnail.size, kBlackPixel);
    EXPECT_EQ(thumbnail.Count(1), 0);
    return thumbnail.BoundsOf(ViewStage::kUnpainted);
  };
  // The height limits the first: 200 shrinks to 50, so 240 becomes 60, with 10 left on either
  // side. The width limits the second: 380 shrinks to 80, so 200 becomes 42, with 4 above and
  // below.
  EXPECT_EQ(picturedPart({240, 200}), (Rect{10, 0, 60, 50}));
  EXPECT_EQ(picturedPart({380, 200}), (Rect{0, 4, 80, 42}));
}

}  // namespace
