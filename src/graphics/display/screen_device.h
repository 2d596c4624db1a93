#pragma once

#include <span>

#include "core/geometry/geometry.h"
#include "graphics/colour.h"

// Each family of devices has its own way of showing the back buffer.
enum class ScreenFamily { Standard, Tapwave, Garmin };

// The screen as the device set-up leaves it for the display.
struct ScreenDevice {
  ScreenFamily family = ScreenFamily::Standard;
  Size size;
  std::span<Rgb565> backBuffer;  // size.width x size.height pixels
  Rgb565* screenBits = nullptr;  // the system's screen; not used on a Tapwave
};
