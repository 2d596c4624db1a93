/*
 * Draws tiny pictures onto tiny canvases and compares single pixels, so that an error of one row
 * or column shows. Pictures are encoded as records, read back through SPictureData and drawn
 * either through SDisplayCommon or by the blit functions directly. The fixture repeats the common
 * drawing tests for the three picture formats, which must give the same pixels. Tests that depend
 * on one format, on exact rounding or on reading past an edge stand on their own.
 */
#include "graphics/picture/blit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "graphics/display/display_common.h"
#include "graphics/picture/blit_scaled.h"
#include "support/test_pictures.h"

namespace {

using ::testing::ElementsAre;

// Each pixel tells where it is: 23 is row 2, column 3.
Rgb565 Numbered(int x, int y) { return static_cast<Rgb565>(y * 10 + x); }

// Red is in the lowest byte of a Colour but in the highest bits of an Rgb565. In 0x94D6EF green is
// 214, and 214 * 63 / 255 is 52.87, which must become 53; cutting off the fraction would give 52.
TEST(Colour, ChannelsAreRoundedHalfUp) {
  EXPECT_EQ(Colour{0xFFFFFF}.ToRgb565(), 0xFFFF);
  EXPECT_EQ(Colour{0x94D6EF}.ToRgb565(), 0xEEB2);
  EXPECT_EQ(Colour{0x4294C6}.ToRgb565(), 0xC4A8);
  EXPECT_EQ(Colour{0x0000FF}.ToRgb565(), 0xF800);
}

TEST(PictureData, BlockCodeSelectsFourEntriesOfTheCodeBook) {
  const uint8_t codes[] = {1, 2};
  const Rgb565 book[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  const auto record = EncodePicture(PictureFormat::ByteBlocks, {4, 2}, codes, book);
  // One code stands for a block of 2 x 2 pixels, and code c uses the entries from 4 * c on, row by
  // row. Pixel (3, 1) is the last of the second block, whose code is 2, so it takes entry 2 * 4 +
  // 3 = 11.
  EXPECT_EQ(SPictureData(record).ColourAt(3, 1), 11);
  EXPECT_EQ(SPictureData(record).ColourAt(1, 0), 5);
}

TEST(PictureData, RecordThatReachesOutsideItselfIsRefused) {
  const uint8_t codes[] = {0, 1, 0, 0};
  const std::vector<Rgb565> palette(kPaletteColours);
  const auto fewColours = std::span(palette).first(7);
  // In order: too short for a header, an unknown format, no width, two negative sides whose
  // product is a plausible 4, too few codes for the size, too few colours for an index, an odd
  // width that blocks of two cannot fill, code 1 needing entry 7 when the last is 6, and a first
  // word of bytes 0 and 1, which is code 256 and starts at entry 1024.
  const std::vector<uint8_t> records[] = {
      {0, 0, 1},
      EncodePicture(PictureFormat{3}, {2, 2}, codes, palette),
      EncodePicture(PictureFormat::Indexed, {0, 2}, codes, palette),
      EncodePicture(PictureFormat::Indexed, {-2, -2}, codes, palette),
      EncodePicture(PictureFormat::Indexed, {100, 100}, codes, palette),
      EncodePicture(PictureFormat::Indexed, {2, 2}, codes, fewColours),
      EncodePicture(PictureFormat::ByteBlocks, {3, 4}, codes, palette),
      EncodePicture(PictureFormat::ByteBlocks, {4, 4}, codes, fewColours),
      EncodePicture(PictureFormat::WordBlocks, {4, 2}, codes, palette),
  };
  for (const auto& record : records)
    EXPECT_TRUE(SPictureData(record).IsEmpty()) << &record - records;
}

TEST(PictureData, OtherPaletteIsUsedUnlessItIsTooShort) {
  const auto record = PlainPicture({3, 1}, 7);
  const std::vector<uint8_t> palette(kPaletteColours * 2, 0x11);
  EXPECT_EQ(SPictureData(record).WithPalette(palette).ColourAt(0, 0), 0x1111);
  // A palette of 100 bytes is too short to use, so the picture keeps its own colour 7.
  EXPECT_EQ(SPictureData(record).WithPalette(std::span(palette).first(100)).ColourAt(0, 0), 7);
}

class EveryFormat : public ::testing::TestWithParam<PictureFormat> {
 protected:
  static constexpr Rgb565 kBelow = 99;

  // The order of these members matters, as each picture and display is set up from the member
  // above it. The canvas is one column wider than the picture, so mixing up their row lengths
  // shows at once, and 99 does not occur in the picture, whose numbers end at 33.
  std::vector<uint8_t> record = PaintPicture({4, 4}, Numbered, GetParam());
  SPictureData picture{record};
  Canvas canvas{{5, 4}, kBelow};
  SDisplayCommon display{canvas.Surface()};
};

INSTANTIATE_TEST_SUITE_P(Blit, EveryFormat,
                         ::testing::Values(PictureFormat::Indexed, PictureFormat::ByteBlocks,
                                           PictureFormat::WordBlocks));

TEST_P(EveryFormat, PartIsCopiedAtItsOwnSize) {
  // The last argument is the part of the picture to take: two pixels from column 1 of row 3, which
  // are 31 and 32.
  display.DrawPictureScaled(picture, {2, 1}, {1, 3, 2, 1});
  EXPECT_THAT(canvas.Row(1), ElementsAre(99, 99, 31, 32, 99));
  EXPECT_EQ(canvas.Count(kBelow), 18);
}

TEST_P(EveryFormat, CopiesAreClippedToTheSurfaceAndThePicture) {
  // Each of the four draws leaves its result in a row of its own, so they can share one canvas.
  // This one starts two columns and three rows outside, which leaves only the end of picture row
  // 3.
  display.DrawPicture(picture, {-2, -3});
  EXPECT_THAT(canvas.Row(0), ElementsAre(32, 33, 99, 99, 99));
  // The part begins one column before the picture, so target column 0 is left alone and the
  // picture starts in column 1.
  display.DrawPictureScaled(picture, {0, 1}, {-1, 1, 9, 1});
  EXPECT_THAT(canvas.Row(1), ElementsAre(99, 10, 11, 12, 13));
  BlitPictureMirrored(canvas.Surface(), {-1, 2}, picture, {0, 2, 4, 1});
  EXPECT_THAT(canvas.Row(2), ElementsAre(22, 21, 20, 99, 99));
  display.DrawPictureVariant2(picture, {3, 3});
  EXPECT_THAT(canvas.Row(3), ElementsAre(99, 99, 99, 3, 2));
}

TEST_P(EveryFormat, OnlyPureWhiteIsSeeThrough) {
  // Columns 2 and 3 fall into the same block, so in the block formats see-through has to be
  // decided for each pixel, not for the block.
  const Rgb565 colours[] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFE};
  const auto whites = PaintPicture(
      {4, 2}, [&](int x, int /*y*/) { return colours[x]; }, GetParam());
  display.DrawPictureTransparent(SPictureData(whites), {0, 0});
  display.DrawPicture(SPictureData(whites), {0, 2});
  EXPECT_THAT(canvas.Row(0), ElementsAre(99, 99, 99, 0xFFFE, 99));
  EXPECT_THAT(canvas.Row(2), ElementsAre(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFE, 99));
}

TEST_P(EveryFormat, TilesStartAtTheCornerAndAreCutAtTheFarEdges) {
  Canvas large({7, 7}, kBelow);
  SDisplayCommon(large.Surface()).DrawPictureClipped({1, 1, 5, 5}, picture);
  // Row 5 is the fifth row of the area, so the picture has started again from its row 0. The 25
  // pixels of the area leave 24 of the 49 untouched.
  EXPECT_THAT(large.Row(5), ElementsAre(99, 0, 1, 2, 3, 0, 99));
  EXPECT_EQ(large.Count(kBelow), 24);
}

TEST_P(EveryFormat, StretchingTakesTheNearestPixel) {
  // Three pixels become six, each shown twice, and the first of them falls off the left edge, so
  // 11 is seen only once.
  BlitPictureScaled(canvas.Surface(), {-1, 0, 6, 2}, picture, {1, 1, 3, 1});
  EXPECT_THAT(canvas.Row(1), ElementsAre(11, 12, 12, 13, 13));
}

TEST_P(EveryFormat, RotationTurnsCounterClockwiseAboutTheCentre) {
  display.DrawPictureRotated(picture, {2, 2}, 0);
  EXPECT_THAT(canvas.Row(1), ElementsAre(10, 11, 12, 13, 99));
  display.DrawPictureRotated(picture, {2, 2}, 90);
  // A quarter turn brings the right-hand column of the picture to the top.
  EXPECT_THAT(canvas.Row(0), ElementsAre(3, 13, 23, 33, 99));
  display.DrawPictureRotated(picture, {0, 0}, 180);
  // Centred on the corner, only a quarter of the picture lands on the canvas; 23 and 33 are left
  // over from the draw before.
  EXPECT_THAT(canvas.Row(0), ElementsAre(11, 10, 23, 33, 99));
}

TEST(Blit, BlockOfCodeZeroIsSeeThroughButIndexZeroIsNot) {
  const uint8_t codes[] = {0, 0, 0, 0};
  const std::vector<Rgb565> colours(kPaletteColours, 5);
  for (const auto format : {PictureFormat::Indexed, PictureFormat::WordBlocks}) {
    Canvas canvas({2, 2});
    const auto record = EncodePicture(format, {2, 2}, codes, colours);
    SDisplayCommon(canvas.Surface()).DrawPictureTransparent(SPictureData(record), {});
    // Both records use colour 5 for code 0, so it is the code and not the colour that hides the
    // block.
    EXPECT_EQ(canvas.Count(5), format == PictureFormat::Indexed ? 4 : 0);
  }
}

TEST(Blit, PictureOfMostlyWhiteShowsExactlyItsOtherPixelsWhereverItLies) {
  constexpr int kWidth = 21;
  constexpr Size kSize = {kWidth, 2};
  std::vector<uint8_t> codes(size_t{kWidth} * 2, 0);
  codes[11] = 3;                                        // alone among white
  // White is reached through two codes, 0 and 7, so looking for code 0 alone would not find all of
  // it.
  std::fill_n(codes.begin() + kWidth, 10, uint8_t{7});  // another code of white
  codes[kWidth + 17] = 4;
  std::vector<Rgb565> palette(kPaletteColours, 5);
  palette[0] = palette[7] = kWhitePixel;
  palette[3] = 30;
  palette[4] = 40;
  const auto record = EncodePicture(PictureFormat::Indexed, kSize, codes, palette);
  constexpr Size kTarget = {18, 2};
  for (const int x : {-1, 0, 3}) {
    // Also into a buffer turned a quarter, where a row of the target steps through its columns.
    Canvas canvas(kTarget, 99);
    std::vector<Rgb565> buffer(size_t{kTarget.width} * kTarget.height, 99);
    // The surface starts at the last pair of the buffer, since each column lies two entries before
    // the one to its left; column 17 then ends at entry 0.
    const SSurface turned(&buffer[size_t{kTarget.width - 1} * kTarget.height], kTarget,
                          kTarget.height, SurfaceMode::RowsUpward);
    for (const SSurface& target : {canvas.Surface(), turned}) {
      BlitPictureTransparent(target, {x, 0}, SPictureData(record), Rect::At({}, kSize));
    }
    for (int column = 0; column < kTarget.width; ++column) {
      for (int row = 0; row < kTarget.height; ++row) {
        // The expected colour is worked out from the codes, and columns outside the picture count
        // as white. At x = 3 the pixel from column 17 would land in column 20 and must be cut off.
        const int source = column - x;
        const Rgb565 colour = source < 0 || source >= kSize.width
                                  ? kWhitePixel
                                  : palette[codes[row * kWidth + source]];
        EXPECT_EQ(canvas.At(column, row), colour == kWhitePixel ? 99 : colour)
            << x << ": " << column << ", " << row;
        EXPECT_EQ(*turned.At(column, row), canvas.At(column, row))
            << x << ": " << column << ", " << row;
      }
    }
  }
}

TEST(Blit, BlendAveragesEachChannel) {
  Canvas canvas({1, 1});
  const auto white = PlainPicture({1, 1}, kWhitePixel);
  SDisplayCommon(canvas.Surface()).DrawPictureMode3(SPictureData(white), {}, {0, 0, 1, 1});
  // White over black gives 15, 31 and 15, half of 31, 63 and 31 with the fraction dropped.
  EXPECT_EQ(canvas.At(0, 0), 0x7BEF);
}

TEST(Blit, FrameTouchesItsBorderAlone) {
  Canvas canvas({20, 20});
  SDisplayCommon(canvas.Surface()).DrawFrameRect({10, 10, 5, 5}, 1, 7);
  EXPECT_EQ(canvas.Count(7), 16);
  EXPECT_EQ(canvas.BoundsOf(7), (Rect{10, 10, 5, 5}));
}

TEST(Blit, SmoothScalingAveragesWhatAPixelCovers) {
  const auto record = PaintPicture({4, 2}, Numbered);
  Canvas canvas({2, 1});
  BlitPictureScaledSmooth(canvas.Surface(), {0, 0, 2, 1}, SPictureData(record), {0, 0, 4, 2});
  // The first pixel covers 0, 1, 10 and 11, whose mean of 5.5 is cut to 5. The values stay below
  // 32 and so within the lowest channel, which lets them be averaged as plain numbers.
  EXPECT_THAT(canvas.Row(0), ElementsAre(5, 7));
}

TEST(Blit, IconReductionsWeighPixelsByTheShareTheyCover) {
  // Wider than an icon, so that a wrong row length would miss the black pixel.
  const auto record = PaintPicture(
      {64, 50}, [](int x, int y) { return x == 7 && y == 7 ? kBlackPixel : kWhitePixel; });
  const auto whiteOf25 = [](int share) {
    return PackFields(31 * share / 25, 63 * share / 25, 31 * share / 25);
  };
  const auto reduce = [&](auto blit) {
    Canvas canvas({50, 50});
    blit(canvas.Surface(), {}, SPictureData(record));
    return canvas;
  };
  // Icons of 20 take 2.5 pixels each way, so the black pixel is cut in half at 7.5 both across and
  // down. Each of four icon pixels gets 0.5 / 2.5 of it each way, 1 part in 25, and keeps 24 parts
  // of white.
  EXPECT_EQ(reduce(BlitScaled0).BoundsOf(whiteOf25(24)), (Rect{2, 2, 2, 2}));
  // Here an icon pixel covers 5/3, and number 4 reaches from 6.67 to 8.33. It holds the black
  // pixel whole, which is 3/5 each way or 9 parts in 25.
  EXPECT_EQ(reduce(BlitScaled1).BoundsOf(whiteOf25(16)), (Rect{4, 4, 1, 1}));
  EXPECT_EQ(reduce(BlitScaled2).BoundsOf(whiteOf25(21)), (Rect{5, 5, 2, 2}));
  EXPECT_EQ(reduce(BlitScaled2).BoundsOf(kWhitePixel), (Rect{0, 0, 40, 40}));
}

TEST(Blit, ThumbnailTakesTheNearestPixelAndStaysInsideItsSource) {
  Canvas source({200, 100});
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) source.pixels[y * 200 + x] = static_cast<Rgb565>(y * 200 + x);
  }
  Canvas halved({100, 50});
  CopyImageScaled(halved.Surface(), halved.Surface().Bounds(), source.Surface());
  for (int j = 0; j < 50; ++j) {
    for (int i = 0; i < 100; ++i) ASSERT_EQ(halved.At(i, j), source.At(2 * i, 2 * j)) << i;
  }

  // The source is the top-left 10 x 10 of a wider picture, whose column 10 must stay unread.
  Canvas enlarged({25, 25});
  CopyImageScaled(enlarged.Surface(), enlarged.Surface().Bounds(),
                  source.Surface().Part({0, 0, 10, 10}));
  // Counts how often each source column is used; the eleventh entry is for column 10 and must stay
  // 0. Target columns 5, 10, 15 and 20 would fall exactly on source columns 2, 4, 6 and 8 but take
  // the one before, as the step is a little under 0.4.
  std::vector<int> repeats(11);
  for (const Rgb565 pixel : enlarged.Row(24)) ++repeats.at(pixel - 9 * 200);
  EXPECT_THAT(repeats, ElementsAre(3, 3, 2, 3, 2, 3, 2, 3, 2, 2, 0));
  EXPECT_EQ(enlarged.At(24, 24), source.At(9, 9));
}

TEST(Blit, IconSmallerThanItsBoxIsNotReadBeyondItsEdge) {
  const auto record = PlainPicture({3, 3}, 9);
  Canvas canvas({20, 20});
  BlitScaled0(canvas.Surface(), {}, SPictureData(record));
  // The icon is filled completely, so the space beyond the 3 x 3 pixels neither stays empty nor
  // changes the colour.
  EXPECT_EQ(canvas.Count(9), 400);
}

}  // namespace
