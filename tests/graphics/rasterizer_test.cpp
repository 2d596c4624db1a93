/*
 * Checks the polygon rasterizer on tiny canvases whose pixels can be listed by hand, along with
 * the fixed-point, random and edge-stepping helpers. Most tests paint a small picture, place it
 * with Quad, draw it through Drawn onto a background of kBelow, and compare a row, a count or the
 * bounds of a colour. Positions and texture coordinates are in subpixels, 16 to a pixel, so pixel
 * centres lie at 8, 24, 40 and so on. Drawn makes a new rasterizer for each call; the test of kept
 * shades builds its own, because it needs one to last over several polygons.
 */
#include "graphics/raster/rasterizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/random/random.h"
#include "graphics/fixed_math.h"
#include "graphics/raster/texture.h"
#include "support/frame_hashes.h"
#include "support/loaded_dice.h"
#include "support/test_pictures.h"

namespace {

using ::testing::ElementsAre;

constexpr Rgb565 kBelow = 0x0F0F;

// Tells the texel from the colour: 23 is column 3 of row 2. The numbers are unique only for
// pictures up to ten texels wide.
Rgb565 Numbered(int x, int y) { return static_cast<Rgb565>(y * 10 + x); }

// A rectangle of whole pixels that shows a picture of `texels`, upright.
std::array<Vertex, 4> Quad(Rect pixels, Size texels, int shade = kFullShade) {
  const auto corner = [&](int right, int down) {
    return Vertex{(pixels.x + right * pixels.width) * kSubpixels,
                  (pixels.y + down * pixels.height) * kSubpixels,
                  1000,
                  right * texels.width * kSubpixels,
                  down * texels.height * kSubpixels,
                  shade};
  };
  // Clockwise as seen on the screen, where y grows downward; the other way round nothing would be
  // drawn. Tests that change single corners rely on this order: top left, top right, bottom right,
  // bottom left.
  return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

Canvas Drawn(Size size, PolygonKind kind, std::span<const Vertex> vertices, const Texture& texture,
             Rgb565 blend = kBlackPixel) {
  Canvas canvas(size, kBelow);
  Rasterizer(canvas.Surface()).Draw(kind, vertices, texture, blend);
  RecordTestFrameHash(canvas.Surface());
  return canvas;
}

TEST(FixedMath, SineMatchesItsKnownValues) {
  // Half of 65536. The Full functions peak at 65528 instead, a little short of one.
  EXPECT_EQ(FixSin(DegreesToRadians(30 * kFixedOne)), 32768);
  EXPECT_EQ(FixSinFull(0), 0);
  EXPECT_EQ(FixSinFull(102943), 65528);
  EXPECT_EQ(FixCosFull(0), 65528);
  EXPECT_EQ(FixCosFull(205886), -65528);
}

TEST(FixedMath, RandomRangeReachesItsTopOnlyOnTheHighestRoll) {
  LoadedDice dice;
  // One roll for each call below, in order. The fourth, 65535, has 32767 in its low 15 bits and so
  // still reaches the top. The range from 5 to 5 uses up a roll too, or one would be left at the
  // end.
  dice.WillRoll({32767, 32766, 0, 32767 + 32768, 16384});
  EXPECT_EQ(RandomRange(dice, 0, 1), 1);
  EXPECT_EQ(RandomRange(dice, 0, 1), 0);
  EXPECT_EQ(RandomRange(dice, 5, 5), 5);
  EXPECT_EQ(RandomRange(dice, -10, 10), 10);
  EXPECT_EQ(RandomRange(dice, 0, 100), 50);
  EXPECT_EQ(dice.RollsLeft(), 0U);
}

TEST(EdgeStep, StaysExactOverALongEdge) {
  for (const int to : {-98765, 0, 12345}) {
    SEdgeStep step(0, to, 9, 4000, 24, kSubpixels);
    for (int line = 24; line < 4000; line += kSubpixels, step.Next()) {
      // The expected value is worked out afresh on each line, so an error that builds up over the
      // steps would show. With an end value of 12345, the first line gives 12345 * 15 / 3991 = 46,
      // rounded toward zero.
      ASSERT_EQ(step.Value(), to * (line - 9) / (4000 - 9));
    }
  }
}

TEST(Rasterizer, PixelCentreOnAnEdgeBelongsToTheRightAndBelow) {
  // The edges run exactly through the centres of pixels 1 and 3, at 24 and 56. A centre on the
  // left or top edge is painted and one on the right or bottom edge is not, which leaves pixels 1
  // and 2 each way.
  const Vertex square[] = {{24, 24}, {56, 24}, {56, 56}, {24, 56}};
  EXPECT_EQ(Drawn({5, 5}, PolygonKind::Flat, square, {}, 1).BoundsOf(1), (Rect{1, 1, 2, 2}));
}

TEST(Rasterizer, CounterClockwisePolygonDrawsNothing) {
  const Vertex square[] = {{0, 0}, {0, 64}, {64, 64}, {64, 0}};
  EXPECT_EQ(Drawn({4, 4}, PolygonKind::Flat, square, {}, 1).Count(1), 0);
}

TEST(Rasterizer, TrianglesThatShareEdgesPaintEachPixelOnceHoweverTheyAreScanned) {
  // The picture and the blend colour are both 1, so a painted pixel is 1 whatever its shade.
  const auto record = PlainPicture({2, 2}, 1);
  const Vertex corners[] = {{0, 0, 1}, {256, 0, 1}, {256, 256, 1}, {0, 256, 1}};
  SRandom random;
  for (int round = 0; round < 300; ++round) {
    // Multiples of four often put an edge exactly through a pixel's centre.
    const int grain = round % 2 == 0 ? 1 : 4;
    const Vertex hub = {grain + random.Next(254 / grain) * grain,
                        grain + random.Next(254 / grain) * grain, 1};
    // Counts how often each pixel is painted. The four triangles around the hub fill the whole
    // canvas, so 0 would be a gap along a shared edge and 2 an overlap.
    std::vector<int> coats(size_t{16} * 16);
    for (int i = 0; i < 4; ++i) {
      const Vertex triangle[] = {corners[i], corners[(i + 1) % 4], hub};
      // Chosen for each triangle separately, so that neighbours of different kinds also meet along
      // an edge.
      const PolygonKind kind = random.Next(2) == 0 ? PolygonKind::Floor : PolygonKind::Wall;
      const Canvas canvas = Drawn({16, 16}, kind, triangle, {SPictureData(record)}, 1);
      for (size_t pixel = 0; pixel < coats.size(); ++pixel)
        coats[pixel] += canvas.pixels[pixel] == 1;
    }
    ASSERT_THAT(coats, ::testing::Each(1)) << hub.x << ", " << hub.y;
  }
}

TEST(Rasterizer, FlatOnPictureIsReproducedInEveryFormat) {
  for (const auto format :
       {PictureFormat::Indexed, PictureFormat::ByteBlocks, PictureFormat::WordBlocks}) {
    const auto record = PaintPicture({6, 4}, Numbered, format);
    for (const auto kind : {PolygonKind::Floor, PolygonKind::FloorAlongU, PolygonKind::Sprite,
                            PolygonKind::Backdrop, PolygonKind::Rotated}) {
      const Canvas canvas = Drawn({6, 4}, kind, Quad({0, 0, 6, 4}, {6, 4}), {SPictureData(record)});
      EXPECT_THAT(canvas.Row(2), ElementsAre(20, 21, 22, 23, 24, 25));
    }
  }
}

// A sprite leaves out a picture's blocks of code 0, whatever colours the code book gives them; an
// opaque kind draws them.
TEST(Rasterizer, SpritesCutOutTheBlocksOfCodeZero) {
  const uint8_t codes[] = {0, 1};
  // Four colours make one block of 2 by 2 pixels, so block 0 is all 7 and block 1 all 9.
  const Rgb565 book[] = {7, 7, 7, 7, 9, 9, 9, 9};
  for (const auto format : {PictureFormat::ByteBlocks, PictureFormat::WordBlocks}) {
    // The same two codes at two bytes each, low byte first.
    const uint8_t wordCodes[] = {0, 0, 1, 0};
    const auto record = format == PictureFormat::ByteBlocks
                            ? EncodePicture(format, {4, 2}, codes, book)
                            : EncodePicture(format, {4, 2}, wordCodes, book);
    const auto row = [&](PolygonKind kind) {
      Canvas canvas({4, 2}, kBelow);
      Rasterizer(canvas.Surface())
          .Draw(kind, Quad({0, 0, 4, 2}, {4, 2}), {SPictureData(record)}, kBlackPixel);
      return canvas.Row(1);
    };
    EXPECT_THAT(row(PolygonKind::Sprite), ElementsAre(kBelow, kBelow, 9, 9));
    EXPECT_THAT(row(PolygonKind::Backdrop), ElementsAre(7, 7, 9, 9));
  }
}

// The same code draws into a buffer turned a quarter, where a span steps backwards through memory.
TEST(Rasterizer, DrawsTheSameIntoABufferTurnedAQuarter) {
  constexpr Size kSize = {4, 2};
  const auto record = PaintPicture(kSize, Numbered);
  const Texture texture = {SPictureData(record)};
  const auto quad = Quad(Rect::At({}, kSize), kSize);
  for (const auto kind :
       {PolygonKind::Floor, PolygonKind::Sprite, PolygonKind::Wall, PolygonKind::Flat}) {
    const Canvas plain = Drawn(kSize, kind, quad, texture);
    for (const auto mode : {SurfaceMode::RowsUpward, SurfaceMode::RowsDownward}) {
      // The surface's rows are the buffer's columns, so its pixels lie a whole row apart.
      std::vector<Rgb565> buffer(size_t{4} * 2, kBelow);
      const bool upward = mode == SurfaceMode::RowsUpward;
      // The top left pixel is not at the buffer's start. Upward, pixel (x, y) is at 6 - 2x + y;
      // downward, it is at 1 + 2x - y. Both stay within 0 to 7, and another starting point would
      // run out of the buffer.
      const SSurface turned(&buffer[upward ? 3 * 2 : 1], kSize, 2, mode);
      Rasterizer(turned).Draw(kind, quad, texture, kBlackPixel);
      for (int y = 0; y < kSize.height; ++y) {
        for (int x = 0; x < kSize.width; ++x) {
          EXPECT_EQ(*turned.At(x, y), plain.At(x, y)) << static_cast<int>(kind) << " " << upward;
        }
      }
    }
  }
}

TEST(Rasterizer, WallsAndRoofsRecedeInPerspective) {
  // The right end is three times as far, so the middle of the picture lies at three quarters.
  auto roof = Quad({0, 0, 200, 4}, {2, 2});
  roof[1].z = roof[2].z = 3000;
  auto wall = roof;
  // On the roof u runs across the screen, but on the wall it runs down and v runs across.
  for (Vertex& vertex : wall) std::swap(vertex.u, vertex.v);
  // Only the texel at (1, 1) is 1, so the left bound of that colour shows where the picture's
  // second half begins.
  const auto record = PaintPicture({2, 2}, [](int x, int y) { return Rgb565(x + y == 2); });
  const Texture texture = {SPictureData(record)};
  EXPECT_NEAR(Drawn({200, 4}, PolygonKind::Wall, wall, texture).BoundsOf(1).x, 150, 1);
  EXPECT_NEAR(Drawn({200, 4}, PolygonKind::Roof, roof, texture).BoundsOf(1).x, 150, 10);
}

TEST(Rasterizer, CurvedSpanKeepsToThePictureWhereItTurnsBackAsWhereItEnds) {
  constexpr int64_t kTexel = int64_t{1} << TexelParabola::kFractionBits;
  struct Case {
    // The starting value, the first step, and the amount by which each step differs from the one
    // before. The second case starts at 3.5 and steps by -1.5, -1, -0.5, 0, 0.5 and so on, which
    // gives texels 3, 2, 1, 0, 0, 1, 2, 3.
    TexelParabola u;
    int row;
    std::array<Rgb565, 8> texels;
  };
  const Case cases[] = {
      // inside all the way, and turning back inside
      {{kTexel / 2, kTexel * 2 / 5, 0}, 2, {20, 20, 21, 21, 22, 22, 22, 23}},
      {{kTexel * 7 / 2, -kTexel * 3 / 2, kTexel / 2}, 1, {13, 12, 11, 10, 10, 11, 12, 13}},
      // out by the far end
      {{kTexel * 5 / 2, kTexel, 0}, 1, {12, 13, 13, 13, 13, 13, 13, 13}},
      // both ends inside, turning back beyond the left edge and beyond the right
      {{kTexel * 3 / 2, -kTexel * 3 / 2, kTexel / 2}, 0, {1, 0, 0, 0, 0, 0, 0, 1}},
      {{kTexel * 5 / 2, kTexel * 3 / 2, -kTexel / 2}, 3, {32, 33, 33, 33, 33, 33, 33, 32}},
  };
  const auto record = PaintPicture({4, 4}, Numbered);
  for (const Case& test : cases) {
    std::array<Rgb565, 8> colours{};
    // The row stays fixed at the middle of its texel, so only u bends. Values of u outside the
    // picture take its nearest edge column.
    SampleCurved(SPictureData(record), test.u, {test.row * kTexel + kTexel / 2, 0, 0}, colours);
    EXPECT_EQ(colours, test.texels) << "row " << test.row;
  }
}

TEST(Rasterizer, ShadeBlendsEachChannelTowardTheBlendColour) {
  const auto record = PlainPicture({2, 2}, PackFields(31, 0, 10));
  for (const auto kind : {PolygonKind::Sprite, PolygonKind::Backdrop, PolygonKind::Wall}) {
    const auto shaded = [&](int shade) {
      return Drawn({2, 2}, kind, Quad({0, 0, 2, 2}, {2, 2}, shade), {SPictureData(record)},
                   PackFields(0, 63, 20))
          .At(0, 0);
    };
    // A shade above full counts as full.
    EXPECT_EQ(shaded(500), PackFields(31, 0, 10));
    // Shade 32 keeps a quarter of the picture and takes three quarters of the blend colour,
    // rounded down: red 31 / 4 is 7, green 63 * 3 / 4 is 47, and blue 10 / 4 + 20 * 3 / 4 is 17.
    EXPECT_EQ(shaded(32), PackFields(7, 47, 17));
    EXPECT_EQ(shaded(0), PackFields(0, 63, 20));
  }
}

// One rasterizer keeps a palette's shades from polygon to polygon, but only for the same palette,
// the same blend colour and the same use of its white entries, and each polygon shows its own
// codes.
TEST(Rasterizer, EachPolygonIsShadedFromItsOwnPaletteTowardItsOwnBlendColour) {
  std::vector<uint8_t> shared;  // one palette for two pictures, as the texture cache gives them
  for (size_t code = 0; code < kPaletteColours; ++code) {
    const Rgb565 colour = code == 1 ? kTransparentPixel : PackFields(31, 0, code == 2 ? 31 : 0);
    // Palette entries are stored low byte first.
    shared.push_back(static_cast<uint8_t>(colour));
    shared.push_back(static_cast<uint8_t>(colour >> 8));
  }
  const uint8_t firstCodes[] = {0, 1, 2, 0};
  const uint8_t secondCodes[] = {2, 0, 1, 2};
  const std::vector<Rgb565> ownPalette(kPaletteColours, kBlackPixel);
  const auto firstRecord = EncodePicture(PictureFormat::Indexed, {2, 2}, firstCodes, ownPalette);
  const auto secondRecord = EncodePicture(PictureFormat::Indexed, {2, 2}, secondCodes, ownPalette);
  // The shared palette replaces the black one each picture was encoded with, so the two pictures
  // differ only in their codes.
  const SPictureData first = SPictureData(firstRecord).WithPalette(shared);
  const SPictureData second = SPictureData(secondRecord).WithPalette(shared);
  const auto blueRecord = PlainPicture({2, 2}, PackFields(0, 0, 31));
  const SPictureData blue(blueRecord);
  const Rgb565 green = PackFields(0, 63, 0);
  using enum PolygonKind;
  const struct {
    PolygonKind kind;
    SPictureData picture;
    Rgb565 blend;
  } polygons[] = {
      {Wall, first, kBlackPixel}, {Wall, first, green},  // another blend colour
      {Wall, blue, green},        {Wall, first, green},  // another palette, and back
      {Wall, second, green},                             // the same palette for other codes
      {Sprite, second, green},                           // see-through: white stays out
      {Sprite, first, green},  // see-through again: the kept shades still leave white out
      {Wall, first, green},    // opaque again: its white is shaded
  };
  constexpr int kCount = std::size(polygons);
  Canvas canvas({2 * kCount, 2}, kBelow);
  Rasterizer rasterizer(canvas.Surface());
  for (int i = 0; i < kCount; ++i) {
    // The order of the polygons matters, since each one finds the shades that the one before it
    // left behind. Shade 32 makes sure that shading takes place.
    rasterizer.Draw(polygons[i].kind, Quad({2 * i, 0, 2, 2}, {2, 2}, 32), {polygons[i].picture},
                    polygons[i].blend);
  }
  for (int i = 0; i < kCount; ++i) {
    Canvas alone({2, 2}, kBelow);
    // A new rasterizer has no kept shades, so its result is the measure for the polygon drawn in
    // the long run.
    Rasterizer(alone.Surface())
        .Draw(polygons[i].kind, Quad({0, 0, 2, 2}, {2, 2}, 32), {polygons[i].picture},
              polygons[i].blend);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 2; ++x) {
        EXPECT_EQ(canvas.At(2 * i + x, y), alone.At(x, y)) << "polygon " << i;
      }
    }
  }
}

// A shaded see-through picture leaves out what it does at full light, and only that, even where
// the shade turns a colour into the transparent one.
TEST(Rasterizer, ShadedSeeThroughPictureLeavesOutWhatIsTransparentAtFullLight) {
  const uint8_t codes[] = {0, 1, 2, 3};
  std::vector<Rgb565> palette(kPaletteColours, kBlackPixel);
  palette[0] = 5;
  palette[1] = kTransparentPixel;
  palette[2] = PackFields(31, 0, 10);
  const auto record = EncodePicture(PictureFormat::Indexed, {4, 1}, codes, palette);
  // The bottom row of a panel that is not a screen rectangle, or of another kind.
  const auto row = [&](PolygonKind kind, int shade, Rgb565 blend) {
    auto quad = Quad({0, 0, 4, 4}, {4, 1}, shade);
    // Lowers the top right corner by a pixel, so that the shape is no longer a rectangle while its
    // bottom row stays fully covered.
    quad[1].y += kSubpixels;
    Canvas canvas({4, 4}, kBelow);
    Rasterizer(canvas.Surface()).Draw(kind, quad, {SPictureData(record)}, blend);
    return canvas.Row(3);
  };
  const Rgb565 cyan = PackFields(0, 63, 20);
  // Codes 0, 2 and 3 at a quarter of their own colour. Code 0 has blue 5, so 5 / 4 + 20 * 3 / 4
  // gives 16.
  const Rgb565 shaded[] = {PackFields(0, 47, 16), PackFields(7, 47, 17), PackFields(0, 47, 15)};
  // Code 0 is a colour on a sprite, and transparent on a panel.
  EXPECT_THAT(row(PolygonKind::Sprite, kFullShade, cyan), ElementsAre(5, kBelow, palette[2], 0));
  EXPECT_THAT(row(PolygonKind::Sprite, 32, cyan),
              ElementsAre(shaded[0], kBelow, shaded[1], shaded[2]));
  EXPECT_THAT(row(PolygonKind::Panel, 32, cyan), ElementsAre(kBelow, kBelow, shaded[1], shaded[2]));
  // At shade 0 every colour becomes the white blend colour. Codes 0, 2 and 3 must still be drawn,
  // so transparency has to be decided before shading.
  EXPECT_THAT(row(PolygonKind::Rotated, 0, kWhitePixel),
              ElementsAre(kWhitePixel, kBelow, kWhitePixel, kWhitePixel));
}

TEST(Rasterizer, PitWallFadesDownEachColumn) {
  const auto record = PlainPicture({2, 2}, 16);
  auto wall = Quad({0, 0, 1, 4}, {2, 2});
  // The two lower corners are dark. The colour 16 lies in the blue field alone, so the fade can be
  // read directly: each row loses a quarter of it, from 16 down to 4.
  wall[2].shade = wall[3].shade = 0;
  EXPECT_THAT(Drawn({1, 4}, PolygonKind::PitWall, wall, {SPictureData(record)}).pixels,
              ElementsAre(16, 12, 8, 4));
}

TEST(Rasterizer, LayersOfAnyFormatAndSizeCoverTheBaseByMaskOrByColour) {
  const auto base = PlainPicture({8, 2}, 1);
  const auto middle = PlainPicture({1, 1}, 2);
  const auto top = PaintPicture(
      {8, 2}, [](int, int) { return Rgb565{3}; }, PictureFormat::WordBlocks);
  const auto overlay =
      PaintPicture({8, 2}, [](int x, int) { return x == 7 ? Rgb565{4} : kTransparentPixel; });
  // Here each bit stands for two pixels of the row, counted from the lowest bit. The middle layer
  // covers pixels 2 to 5 and the top layer 4 and 5, where the later layer wins.
  const std::array<uint8_t, kMaskBytes> middleMask = {0b0110};
  const std::array<uint8_t, kMaskBytes> topMask = {0b0100};
  Texture texture = {
      SPictureData(base),
      {{{SPictureData(middle), middleMask.data()}, {SPictureData(top), topMask.data()}}},
      SPictureData(overlay)};
  // Reads the texture anew on each call, so the changes made between the checks below take effect.
  const auto row = [&] {
    return Drawn({8, 2}, PolygonKind::Floor, Quad({0, 0, 8, 2}, {8, 2}), texture).Row(0);
  };
  EXPECT_THAT(row(), ElementsAre(1, 1, 2, 2, 3, 3, 1, 4));
  // Without a mask the layer covers the whole base, even though its picture is a single texel.
  texture.layers[0].mask = nullptr;
  EXPECT_THAT(row(), ElementsAre(2, 2, 2, 2, 3, 3, 2, 4));
  // A layer without a mask as large as the base hides it, and may be drawn in its place.
  const auto wholeMiddle = PlainPicture({8, 2}, 2);
  texture.layers[0].picture = SPictureData(wholeMiddle);
  EXPECT_THAT(row(), ElementsAre(2, 2, 2, 2, 3, 3, 2, 4));
  texture.layers[1].mask = nullptr;
  EXPECT_THAT(row(), ElementsAre(3, 3, 3, 3, 3, 3, 3, 4));
}

TEST(Rasterizer, IndexZeroIsSeeThroughOnAPanelUnlessThatIsAScreenRectangle) {
  const uint8_t codes[] = {0, 0, 0, 0};
  const std::vector<Rgb565> palette(kPaletteColours, 5);
  const auto record = EncodePicture(PictureFormat::Indexed, {2, 2}, codes, palette);
  auto panel = Quad({0, 0, 4, 4}, {2, 2});
  EXPECT_EQ(Drawn({4, 4}, PolygonKind::Panel, panel, {SPictureData(record)}).Count(5), 16);
  // With one corner moved the panel is no rectangle, and code 0, the only code in the picture,
  // then leaves every pixel alone.
  panel[1].y += kSubpixels;
  EXPECT_EQ(Drawn({4, 4}, PolygonKind::Panel, panel, {SPictureData(record)}).Count(5), 0);
}

TEST(Rasterizer, MirroredSpriteThatStartsOnAPixelCentreStaysInsideItsPicture) {
  const auto record = PaintPicture({4, 2}, Numbered);
  // The first pixel centre, at 8, falls on the sprite's left edge, where u is 64: texel 4, one
  // past the last of the four. It must show texel 3 instead. The next centres give 47, 31 and 15,
  // which are texels 2, 1 and 0.
  const Vertex sprite[] = {{8, 0, 1, 64, 0, kFullShade},
                           {72, 0, 1, -1, 0, kFullShade},
                           {72, 32, 1, -1, 32, kFullShade},
                           {8, 32, 1, 64, 32, kFullShade}};
  EXPECT_THAT(Drawn({4, 2}, PolygonKind::Sprite, sprite, {SPictureData(record)}).Row(0),
              ElementsAre(3, 2, 1, 0));
}

}  // namespace
