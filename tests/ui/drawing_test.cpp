/*
 * Draws single controls and frames, then compares the pixels with expected colours and positions.
 * The frame test paints into a 3 x 3 buffer of its own, while the control tests place a control on
 * dialog_, run a frame and read the screen with PixelAt. The skin test draws nothing: it looks at
 * which picture record is asked for on each screen type.
 */
#include <array>
#include <vector>

#include "support/dialog_test.h"
#include "ui/controls/gradient_ctrl.h"
#include "ui/controls/hpsp_ctrl.h"
#include "ui/controls/pic_ctrl.h"
#include "ui/controls/progress_ctrl.h"
#include "ui/skin/skin.h"

namespace {

using testing::ElementsAre;

// A frame of 3 x 3 pixels, whose pieces are single pixels of the colours 1 to 9.
std::vector<Rgb565> DrawnFrame(FrameSides sides) {
  std::vector<std::vector<uint8_t>> records;
  FramePieces pieces;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // With the whole palette in one colour, the single pixel of piece i shows i + 1 whatever its
    // index.
    const std::vector<Rgb565> palette(kPaletteColours, static_cast<Rgb565>(i + 1));
    records.push_back(
        EncodePicture(PictureFormat::Indexed, {1, 1}, std::array<uint8_t, 1>{}, palette));
    // Growing records moves the inner vectors but leaves their bytes in place, so a piece that
    // refers to them stays valid. records has to outlive the drawing.
    pieces[i] = SPictureData(records.back());
  }
  std::vector<Rgb565> pixels(9);
  SDisplayCommon display(SSurface(pixels.data(), {3, 3}));
  DrawFrameEx(display, pieces, Transparency::Opaque, display.Bounds(), sides, kWhite);
  return pixels;
}

TEST(FrameTest, EachSideComesWithItsCorners) {
  // Pixels are listed row by row but the pieces are numbered down the columns: 1 to 3 on the left,
  // 4 and 6 in the middle, 7 to 9 on the right. The centre stays 0 unless kFillInside paints it,
  // and then it gets the fill colour, not piece 5.
  EXPECT_THAT(DrawnFrame(kAllSides), ElementsAre(1, 4, 7, 2, 0, 8, 3, 6, 9));
  EXPECT_THAT(DrawnFrame(kLeftSide), ElementsAre(1, 0, 0, 2, 0, 0, 3, 0, 0));
  EXPECT_THAT(DrawnFrame(kTopSide | kBottomSide), ElementsAre(1, 4, 7, 0, 0, 0, 3, 6, 9));
  EXPECT_THAT(DrawnFrame(kFillInside), ElementsAre(0, 0, 0, 0, kWhitePixel, 0, 0, 0, 0));
}

TEST_F(DialogTest, AProgressBarFillsByWholeStepsAndIsEmptyWithoutATotal) {
  SProgressCtrl bar;
  dialog_.PlaceAt(bar, 1, {0, 0, 100, 4}).SetColours(kBlack, kWhite);
  const struct {
    int total, steps, filled;
  } cases[] = {{3, 1, 33}, {3, 4, 100}, {0, 1, 0}, {-2, 1, 0}};
  for (const auto& test : cases) {
    bar.SetTotal(test.total);
    for (int i = 0; i < test.steps; ++i) bar.Step();
    game_.Frames(1);
    int filled = 0;
    while (PixelAt({filled, 0}) == kWhitePixel) ++filled;
    EXPECT_EQ(filled, test.filled);
  }
}

TEST_F(DialogTest, TheGradientsMarkerFollowsItsValue) {
  SGradientCtrl band;
  dialog_.PlaceAt(band, 1, {0, 0, 104, 12})
      .Set({{kYellow, -100}, {kBrass, 0}, {kYellow, 100}, kWhite});
  // The probes at x and x + 3 span four pixels, so at value 100 they reach column 103, the last of
  // the band. A value of -150 lies below the lowest stop and is held at the left end.
  for (const auto& [value, x] : {std::pair{-150, 0}, {-50, 26}, {0, 50}, {50, 74}, {100, 100}}) {
    band.SetValue(value);
    dialog_.Invalidate();
    game_.Frames(1);
    EXPECT_EQ(PixelAt({x, 0}), kWhitePixel) << value;
    EXPECT_EQ(PixelAt({x + 3, 0}), kWhitePixel) << value;
  }
}

TEST_F(DialogTest, AGaugeAtTheTopOfTheScreenShowsItsBar) {
  constexpr Colour kBehind{0xFF00FF};
  SHPSPCtrl gauge;
  dialog_.PlaceAt(gauge, 1, {0, 0, 6, 40}).SetValues(SHPSPCtrl::Kind::HitPoints, kBehind);
  // Draws a frame first, so a new bar length is on the screen before the pixel is read.
  const auto covers = [&](int y) {
    game_.Frames(1);
    return PixelAt({3, y}) != kBehind.ToRgb565();
  };
  EXPECT_TRUE(covers(0));
  gauge.BarLength(50);
  // Half of 40 rows is 20, filled from the bottom: row 8 is free and row 24 is covered.
  EXPECT_FALSE(covers(8));
  EXPECT_TRUE(covers(24));
  gauge.BarLength(0);
  EXPECT_FALSE(covers(39));
}

TEST_F(DialogTest, ARawPictureShowsItsMiddleWhereItIsTooLarge) {
  const std::vector<Rgb565> pixels = {1, 2, 3, 4};
  SPicCtrl picture;
  dialog_.PlaceAt(picture, 1, {0, 0, 2, 2}).SetRawPicture({pixels, 4});
  picture.SetBackgroundColour(kWhite);
  game_.Frames(1);
  // The picture is 4 x 1 in a control of 2 x 2. One column is cut off at each side, leaving 2 and
  // 3; column 2 lies outside the control and stays 0, and the second row, which the picture does
  // not reach, shows the background.
  EXPECT_THAT((std::array{PixelAt({0, 0}), PixelAt({1, 0}), PixelAt({2, 0}), PixelAt({0, 1})}),
              ElementsAre(2, 3, 0, kWhitePixel));
}

TEST(SkinTest, PicksTheRecordForTheScreenTypeAndNotesMissingOnes) {
  const std::pair<ScreenType, int> cases[] = {{ScreenType::Landscape, 1},
                                              {ScreenType::Portrait, 2},
                                              {ScreenType::Square, 3},
                                              {ScreenType::Small, 4}};
  for (const auto& [type, record] : cases) {
    // A new game for each type starts with no missing records, so exactly one number is noted: the
    // one at that type's place in {1, 2, 3, 4}.
    GameDriver game(type);
    EXPECT_TRUE(game.Ui().skin.Picture({1, 2, 3, 4}).IsEmpty());
    EXPECT_THAT(game.Ui().skin.MissingRecords(), ElementsAre(record));
  }
}

}  // namespace
