#pragma once

#include <cstdint>

// The logical screens that the layout record describes, by the numbers it stores for them.
enum class ScreenType : uint16_t {
  Square = 2,     // 320 x 320
  Portrait = 3,   // 320 x 480
  Landscape = 4,  // 480 x 320
  Small = 5,      // 240 x 240
};

// How the back buffer is turned on its way to the physical screen.
enum class Orientation : uint32_t {
  Portrait = 0,
  Clockwise = 1,         // the picture's top edge lies along the screen's right edge
  CounterClockwise = 2,  // ... along its left edge
};
