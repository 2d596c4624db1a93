#pragma once

#include "core/geometry/geometry.h"

// One report of the pen, in screen coordinates. A touch is (down), every movement of the held pen
// is (down, moved), and the lift is neither.
struct PenEvent {
  Point at;
  bool down = false;
  bool moved = false;

  bool IsTouch() const { return down && !moved; }
  bool IsLift() const { return !down && !moved; }
};
