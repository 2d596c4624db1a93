/*
 * Holds a fixed table of handheld models and looks one up by name. One function gives a view of
 * the whole table, the other a copy of a single row. Neither changes anything, so they can be
 * called in any order.
 */
#include "platform/device_profile.h"

#include <algorithm>
#include <array>

#include "platform/screen/silk_library.h"

namespace {

constexpr ScreenExtent kTallScreen{320, 480};
// While it is open, the area leaves 480 - 160 = 320 rows, a square on a screen 320 pixels wide.
constexpr int kWritingAreaRows = 160;

// A row leaves out what keeps its default, so "square" takes its 320 x 320 from DeviceProfile.
// Designated initialisers must follow the order in which the members are declared.
constexpr std::array kProfiles{
    DeviceProfile{.name = "tall",
                  .description = "320 x 480, can be turned to landscape",
                  .screen = kTallScreen,
                  .inputAreaHeight = kWritingAreaRows,
                  .hasPenInputManager = true},
    DeviceProfile{.name = "square", .description = "320 x 320"},
    DeviceProfile{.name = "small",
                  .description = "240 x 240, little memory",
                  .screen = {240, 240},
                  .dynamicHeapBytes = 2'000'000},
    DeviceProfile{.name = "sony",
                  .description = "320 x 480 with a silk screen, can be turned to landscape",
                  .screen = kTallScreen,
                  .inputAreaHeight = kWritingAreaRows,
                  .isSony = true,
                  .hasSilkLibrary = true,
                  .silkVersion = kSilkVersion2},
    DeviceProfile{.name = "tapwave",
                  .description = "480 x 320 with game controls",
                  .screen = {480, 320},
                  .hasPenInputManager = true,
                  .isTapwave = true},
    DeviceProfile{.name = "garmin",
                  .description = "320 x 480, upright only",
                  .screen = kTallScreen,
                  .inputAreaHeight = kWritingAreaRows,
                  .rowMarginLeft = 4,
                  .rowMarginRight = 12,
                  .isGarmin = true},
};

}  // namespace

std::span<const DeviceProfile> DeviceProfiles() { return kProfiles; }

std::optional<DeviceProfile> FindDeviceProfile(std::string_view name) {
  const auto found = std::ranges::find(kProfiles, name, &DeviceProfile::name);
  // Names must match exactly, case included.
  if (found == kProfiles.end()) return std::nullopt;
  return *found;
}
