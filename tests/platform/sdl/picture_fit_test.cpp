#include "platform/sdl/picture_fit.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

constexpr ScreenExtent kTall{320, 480};
constexpr ScreenExtent kLandscape{480, 320};

struct FitCase {
  ScreenExtent picture;
  ScreenExtent window;
  ScreenPoint origin;
  ScreenExtent shown;
};

TEST(PictureFitTest, ShowsTheWholePictureCentredWithItsShape) {
  constexpr FitCase kCases[] = {
      {kTall, {640, 960}, {0, 0}, {640, 960}},     // the largest whole scale, exactly
      {kTall, {700, 1000}, {30, 20}, {640, 960}},  // letterboxed around a whole scale
      {kTall, {400, 600}, {40, 60}, {320, 480}},   // 1:1 until the window is smaller
      {kTall, {240, 360}, {0, 0}, {240, 360}},     // reduced, same shape
      {kTall, {300, 600}, {0, 75}, {300, 450}},    // reduced, bands above and below
      {kTall, {600, 300}, {200, 0}, {200, 300}},   // reduced, bands at the sides
      {kLandscape, {400, 900}, {0, 317}, {400, 266}}, {kTall, {1, 1}, {0, 0}, {1, 1}},
  };
  for (const auto& [picture, window, origin, shown] : kCases) {
    const PictureFit fit = PictureFit::Within(picture, window);
    EXPECT_EQ(fit.origin, origin) << window.width << " x " << window.height;
    EXPECT_EQ(fit.shown, shown) << window.width << " x " << window.height;
    EXPECT_EQ(fit.IsWhole(picture), shown.width >= picture.width);
  }
}

// A click must land on the pixel that is drawn under it, and nowhere outside the picture.
TEST(PictureFitTest, ClicksMapBackThroughTheSameScaleAndOffset) {
  for (const ScreenExtent window : {ScreenExtent{700, 1000}, ScreenExtent{300, 600}}) {
    const PictureFit fit = PictureFit::Within(kTall, window);
    const auto [left, top] = fit.origin;
    const int right = left + fit.shown.width - 1;
    const int bottom = top + fit.shown.height - 1;
    EXPECT_EQ(fit.ToPicture({left, top}, kTall), (ScreenPoint{0, 0}));
    EXPECT_EQ(fit.ToPicture({right, bottom}, kTall), (ScreenPoint{319, 479}));
    EXPECT_EQ(fit.ToPicture({left - 1, top - 1}, kTall), (ScreenPoint{-1, -1}));
    EXPECT_EQ(fit.ToPicture({right + 1, bottom + 1}, kTall), (ScreenPoint{320, 480}));
    // The middle of the window is the middle of the picture.
    const ScreenPoint middle =
        fit.ToPicture({left + fit.shown.width / 2, top + fit.shown.height / 2}, kTall);
    EXPECT_NEAR(middle.x, 160, 1);
    EXPECT_NEAR(middle.y, 240, 1);
  }
  const PictureFit doubled = PictureFit::Within(kTall, {700, 1000});
  EXPECT_EQ(doubled.ToPicture({30 + 2 * 100 + 1, 20 + 2 * 200 + 1}, kTall),
            (ScreenPoint{100, 200}));
}

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kBlack = 0x0000;

TEST(PictureReducerTest, KeepsFlatColoursAndAveragesWhatItMerges) {
  PictureReducer reducer;
  for (const auto& [colour, expected] :
       {std::pair{kWhite, 0xFFFFFFu}, std::pair{kBlack, 0u}, std::pair{uint16_t{0xF800}, 0xFF0000u},
        std::pair{uint16_t{0xEEB2}, 0xEFD794u}}) {
    const std::vector<uint16_t> flat(kTall.width * kTall.height, colour);
    EXPECT_THAT(reducer.Reduce(flat, kTall, {240, 360}), testing::Each(expected));
  }
  // Stripes of black and white one pixel wide become grey at half the size.
  std::vector<uint16_t> stripes(4 * 2);
  for (size_t i = 0; i < stripes.size(); ++i) stripes[i] = i % 2 == 0 ? kBlack : kWhite;
  EXPECT_THAT(reducer.Reduce(stripes, {4, 2}, {2, 1}), testing::ElementsAre(0x808080u, 0x808080u));
  EXPECT_TRUE(reducer.Reduce(stripes, {4, 2}, {8, 4}).empty());
  EXPECT_TRUE(reducer.Reduce(std::span(stripes).first(3), {4, 2}, {2, 1}).empty());
}

// Where a simple pick of pixels would drop a thin stroke, it stays visible wherever it lies.
TEST(PictureReducerTest, AThinStrokeNeverDropsOut) {
  PictureReducer reducer;
  constexpr ScreenExtent kStrip{320, 1};
  for (int column = 0; column < kStrip.width; ++column) {
    std::vector<uint16_t> line(kStrip.width, kWhite);
    line[column] = kBlack;
    const std::span<const uint32_t> reduced = reducer.Reduce(line, kStrip, {240, 1});
    const uint32_t darkest = std::ranges::min(reduced) & 0xFF;
    EXPECT_LE(darkest, 0xFFu * 2 / 3) << "a stroke in column " << column;
  }
}

}  // namespace
