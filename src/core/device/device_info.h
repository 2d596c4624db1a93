#pragma once

#include <cstdint>
#include <span>

// What start-up found out about the handheld, and the screen that it prepared. Fixed for the run.
struct DeviceInfo {
  bool isTapwave = false;
  bool isGarmin = false;
  bool lowMemory = false;
  int processorMhz = 0;

  int screenWidth = 0;
  int screenHeight = 0;
  std::span<uint16_t> backBuffer;  // screenWidth x screenHeight RGB565 pixels.
  std::span<uint16_t> screenBits;  // The screen's own memory.
};
