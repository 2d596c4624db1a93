/*
 * Runs DeviceSetup over a table of handhelds and checks both ends of its life: what it makes of
 * the screen and the controls while it stands, and that its destructor puts the device's settings
 * back. Named profiles are joined by variants with a feature or two changed. Both tests walk the
 * same table with a new TestDevice for each run, so no case inherits the state of another.
 */
#include "app/device/device_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "support/test_device.h"

namespace {

struct DeviceCase {
  // The device as it is before the setup; its own screen need not be the size that the setup ends
  // with.
  DeviceProfile profile;
  ScreenExtent size;
  // The types expected for the Portrait and the Clockwise orientation. They are equal where
  // turning changes nothing, as on a square screen.
  ScreenType upright;
  ScreenType turned;
};

template <typename Change>
DeviceProfile Variant(std::string_view of, std::string_view name, Change change) {
  // A copy, so that the change stays within this variant.
  DeviceProfile profile = NamedDevice(of);
  profile.name = name;
  change(profile);
  return profile;
}

std::vector<DeviceCase> Devices() {
  using enum ScreenType;
  static constexpr uint32_t kSilkVersion3 = 0x30000;
  return {
      {NamedDevice("tall"), {320, 480}, Portrait, Landscape},
      {NamedDevice("square"), {320, 320}, Square, Square},
      {NamedDevice("small"), {240, 240}, Small, Small},
      {NamedDevice("sony"), {320, 480}, Portrait, Landscape},
      {NamedDevice("tapwave"), {480, 320}, Landscape, Landscape},
      {NamedDevice("garmin"), {320, 480}, Portrait, Landscape},
      {Variant("sony", "no silk", [](auto& p) { p.hasSilkLibrary = false; }),
       {320, 320},
       Square,
       Square},
      {Variant("sony", "first silk", [](auto& p) { p.silkVersion.reset(); }),
       {320, 480},
       Portrait,
       Landscape},
      {Variant("sony", "sony with pen input", [](auto& p) { p.hasPenInputManager = true; }),
       {320, 480},
       Portrait,
       Landscape},
      {Variant("sony", "late silk", [](auto& p) { p.silkVersion = kSilkVersion3; }),
       {320, 480},
       Portrait,
       Landscape},
      {Variant("sony", "wide silk",
               [](auto& p) {
                 p.silkVersion = kSilkVersion3;
                 p.screen = {480, 320};
               }),
       {480, 320},
       Landscape,
       Landscape},
      {Variant("tapwave", "bare tapwave",
               [](auto& p) {
                 // The profile's screen stands upright at 320x480, yet the setup must still end at
                 // 480x320, in either orientation.
                 p.hasPenInputManager = false;
                 p.screen = {320, 480};
               }),
       {480, 320},
       Landscape,
       Landscape},
  };
}

// What a setup may change, as one value that can be compared before and after.
auto SettingsOf(Handheld& handheld) {
  return std::tuple(handheld.window.Mode(), handheld.window.WinGetDisplayExtent(),
                    handheld.penInput.SysGetOrientation(), handheld.penInput.PINGetInputAreaState(),
                    handheld.penInput.StatGetAttribute(StatusBarAttribute::Visible),
                    handheld.silk.IsOpen(), handheld.tapwaveInput.IsOpen(),
                    handheld.forms.ActiveForm());
}

TEST(DeviceSetupTest, EveryDeviceGetsItsWholeScreen) {
  for (const DeviceCase& each : Devices()) {
    SCOPED_TRACE(each.profile.name);
    TestDevice device(each.profile);
    const DeviceSetup setup(device.handheld);
    const DeviceInfo& info = setup.Info();
    EXPECT_EQ(device.handheld.window.Mode(), (ScreenMode{each.size, 16}));
    // The back buffer starts out white: a 320x480 case must hold 153,600 pixels of 0xFFFF.
    EXPECT_EQ(std::ranges::count(info.backBuffer, 0xFFFF), each.size.width * each.size.height);
    // A Garmin's rows are 336 pixels long where the picture has 320, so its 480 rows take 161,280
    // pixels.
    EXPECT_EQ(info.screenBits.size(), info.isGarmin ? 336 * 480 : info.backBuffer.size());
    EXPECT_EQ(ChooseScreenType(info, Orientation::Portrait), each.upright);
    EXPECT_EQ(ChooseScreenType(info, Orientation::Clockwise), each.turned);
    EXPECT_EQ(info.lowMemory, each.profile.name == "small");
    EXPECT_EQ(setup.TapwaveControls().has_value(), each.profile.isTapwave);
    EXPECT_EQ(device.handheld.silk.IsSilkHidden(), each.profile.hasSilkLibrary);
    EXPECT_EQ(info.processorMhz, 400);
  }
}

TEST(DeviceSetupTest, EveryDeviceIsLeftAsItWasFound) {
  for (const DeviceCase& each : Devices()) {
    for (const bool rearranged : {false, true}) {
      SCOPED_TRACE(each.profile.name);
      TestDevice device(each.profile);
      // Settings other than the initial ones show that the setup restores what it found, not some
      // fixed default.
      if (rearranged) {
        device.handheld.penInput.StatHide();
        device.handheld.penInput.PINSetInputAreaState(InputAreaState::Closed);
        device.handheld.penInput.SysSetOrientation(SystemOrientation::Landscape);
      }
      const auto before = SettingsOf(device.handheld);
      { const DeviceSetup setup(device.handheld); }
      // The setup's own block has closed by now, so its destructor has run.
      EXPECT_EQ(SettingsOf(device.handheld), before);
    }
  }
}

}  // namespace
