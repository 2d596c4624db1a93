#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/system_types.h"

// What sets one model of handheld apart from the others.
struct DeviceProfile {
  std::string_view name;
  std::string_view description;

  ScreenExtent screen{320, 320};  // In pixels, the way the system starts out.
  int inputAreaHeight = 0;        // Rows that the writing area covers while it is open.
  int rowMarginLeft = 0;          // Unseen pixels around each row of the screen's memory.
  int rowMarginRight = 0;

  uint32_t dynamicHeapBytes = 1U << 30;
  uint32_t storageHeapBytes = 1U << 31;
  int processorMhz = 400;

  bool hasPenInputManager = false;
  bool isTapwave = false;
  bool isGarmin = false;
  bool isSony = false;
  bool hasSilkLibrary = false;
  std::optional<uint32_t> silkVersion;  // The first library does not publish its version.
};

// The handhelds that a player can choose from; the first is the default.
std::span<const DeviceProfile> DeviceProfiles();

std::optional<DeviceProfile> FindDeviceProfile(std::string_view name);
