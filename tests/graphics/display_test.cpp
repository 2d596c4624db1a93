/*
 * Checks that what the game draws reaches the screens of several test devices upright, and that
 * the view is placed as layouts and preferences ask. Each test builds a Rig, which sets the
 * device's screen mode and gives the display a back buffer and the screen's own bits. Drawing
 * lands in the back buffer and Present brings it to the screen, so tests read the buffer, the bits
 * or the host's picture, according to the step they check.
 */
#include "graphics/display/display.h"

#include <gtest/gtest.h>

#include "core/device/device_info.h"
#include "core/layouts/layouts.h"
#include "core/preferences/preferences.h"
#include "core/random/random.h"
#include "core/resources/resource_dir.h"
#include "graphics/renderer/renderer.h"
#include "graphics/view/view_grid.h"
#include "support/test_device.h"
#include "support/test_pictures.h"

namespace {

constexpr Rgb565 kTopLeft = 0xF800;
constexpr Rgb565 kBottomLeft = 0x07E0;

LayoutBlock GameLayout(ScreenType type, Rect view) { return {Layout{43}, type, {}, {{550, view}}}; }

struct Rig {
  Rig(std::string_view deviceName, ScreenType type, Orientation orientation = Orientation::Portrait)
      : device(NamedDevice(deviceName)),
        layouts(type, {GameLayout(ScreenType::Square, {0, 0, 320, 240}),
                       GameLayout(ScreenType::Small, {5, 5, 200, 150})}) {
    const DeviceProfile& profile = device.handheld.profile;
    WindowManager& window = device.handheld.window;
    // The mode is set before the bits are taken, so the span belongs to the 16-bit screen the
    // display is built for.
    window.WinScreenMode(ScreenModeOperation::Set, {profile.screen, 16});
    bits = window.BmpGetBits(window.WinGetBitmap(window.WinGetDisplayWindow()));
    backBuffer.resize(static_cast<size_t>(profile.screen.width) * profile.screen.height);
    preferences.orientation = orientation;
    const DeviceInfo info = {.isTapwave = profile.isTapwave,
                             .isGarmin = profile.isGarmin,
                             .screenWidth = profile.screen.width,
                             .screenHeight = profile.screen.height,
                             .backBuffer = backBuffer,
                             .screenBits = bits};
    display.emplace(device.handheld, info, layouts, preferences, resources, random);
  }

  void PresentCorners() {
    display->Clear(kBlackPixel);
    display->FillRect({0, 0, 1, 1}, kTopLeft);
    // Height is that of the picture as turned, so on a tall device held sideways this mark lies in
    // row 319, not 479.
    display->FillRect({0, display->Height() - 1, 1, 1}, kBottomLeft);
    display->Present();
  }

  TestDevice device;
  Layouts layouts;
  SPreferences preferences;
  SResourceDir resources;
  SRandom random;
  std::vector<Rgb565> backBuffer;
  std::span<Rgb565> bits;
  std::optional<SDisplay> display;
};

TEST(Display, EveryDeviceShowsThePictureUprightByItsOwnWay) {
  const struct {
    const char* device;
    ScreenType type;
    Orientation orientation;
    Size size;
    // Where the picture's top left pixel must lie in screen memory. A tall screen has rows of 320:
    // turned clockwise, the corner ends the first row, at 319; turned the other way, it begins the
    // last, at 479 * 320. The garmin and the tapwave stay unturned although Clockwise is asked.
    size_t topLeftInBits;
  } cases[] = {
      {"square", ScreenType::Square, Orientation::Portrait, {320, 320}, 0},
      {"small", ScreenType::Small, Orientation::Clockwise, {240, 240}, 239},
      {"tall", ScreenType::Portrait, Orientation::Portrait, {320, 480}, 0},
      {"tall", ScreenType::Landscape, Orientation::Clockwise, {480, 320}, 319},
      {"tall", ScreenType::Landscape, Orientation::CounterClockwise, {480, 320}, 479 * 320UL},
      {"garmin", ScreenType::Portrait, Orientation::Clockwise, {320, 480}, 4},
      {"tapwave", ScreenType::Landscape, Orientation::Clockwise, {480, 320}, 0},
  };
  for (const auto& [device, type, orientation, size, topLeftInBits] : cases) {
    SCOPED_TRACE(::testing::Message() << device << " " << static_cast<int>(orientation));
    Rig rig(device, type, orientation);
    rig.PresentCorners();
    EXPECT_EQ(rig.display->Bounds().GetSize(), size);
    EXPECT_EQ(rig.bits[topLeftInBits], kTopLeft);
    EXPECT_EQ(rig.device.host.PixelAt(0, 0), kTopLeft);
    EXPECT_EQ(rig.device.host.PixelAt(0, size.height - 1), kBottomLeft);
  }
}

TEST(Display, AGarminKeepsTheUnseenPixelsAroundEachRow) {
  Rig rig("garmin", ScreenType::Portrait);
  constexpr Rgb565 kUnseen = 0x1234;
  // A row is 4 unseen pixels, 320 of picture and 12 more unseen.
  constexpr size_t kPitch = 336;
  std::ranges::fill(rig.bits, kUnseen);
  rig.display->Clear(kTopLeft);
  rig.display->Present();
  for (const size_t row : {size_t{0}, size_t{479}}) {
    const auto line = rig.bits.subspan(row * kPitch, kPitch);
    EXPECT_EQ(std::ranges::count(line.first(4), kUnseen), 4) << row;
    EXPECT_EQ(std::ranges::count(line.subspan(4, 320), kTopLeft), 320) << row;
    EXPECT_EQ(std::ranges::count(line.last(12), kUnseen), 12) << row;
  }
}

TEST(Display, TurningTheScreenResizesTheSurfaceAndTheScene) {
  Rig rig("tall", ScreenType::Portrait);
  rig.display->SetOrientation(Orientation::Clockwise);
  rig.layouts.SetScreenType(ScreenType::Landscape);
  rig.display->SetScreenMode();
  EXPECT_EQ(rig.display->ViewGrid().screen.Bounds(), (Rect{0, 0, 480, 320}));
  EXPECT_EQ(rig.device.host.Picture().size.width, 480);
}

TEST(Display, TapwaveGraphicsAreClosedWithTheDisplay) {
  Rig rig("tapwave", ScreenType::Landscape);
  EXPECT_TRUE(rig.device.handheld.tapwaveGfx.IsOpen());
  rig.display.reset();
  EXPECT_FALSE(rig.device.handheld.tapwaveGfx.IsOpen());
}

TEST(Display, ViewShrinksAboutItsMiddleByTheSettingOfTheOrientation) {
  const auto viewFor = [](const char* device, ScreenType type, int setting) {
    Rig rig(device, type, Orientation::Clockwise);
    // Stored after the display was built, so ComputeViewport must run to take it up.
    rig.preferences.ViewSize(Orientation::Clockwise) = setting;
    rig.display->ComputeViewport();
    return rig.display->ViewGrid().view;
  };
  EXPECT_EQ(viewFor("square", ScreenType::Square, 0), (Rect{0, 0, 320, 240}));
  // Each step takes 20 pixels off the left and right and 10 off the top and bottom, so the width
  // is 320 - 2 * 20 = 280. The small screen below ignores the setting.
  EXPECT_EQ(viewFor("square", ScreenType::Square, 1), (Rect{20, 10, 280, 220}));
  EXPECT_EQ(viewFor("square", ScreenType::Square, 2), (Rect{40, 20, 240, 200}));
  EXPECT_EQ(viewFor("small", ScreenType::Small, 2), (Rect{5, 5, 200, 150}));
}

TEST(Display, MissingViewDrawsNothing) {
  // The rig has layouts for Square and Small alone, so a Portrait screen has no view and
  // RenderFrame must leave the cleared back buffer as it was.
  Rig rig("tall", ScreenType::Portrait);
  rig.display->Clear(kTopLeft);
  rig.display->Renderer().RenderFrame();
  EXPECT_EQ(std::ranges::count(rig.backBuffer, kTopLeft), 320 * 480);
}

}  // namespace
