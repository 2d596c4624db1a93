#pragma once

#include <vector>

#include "core/geometry/geometry.h"

// One line of the maker's logo. It grows by one point in each step of the splash screen.
struct LogoStroke {
  int startDelay = 0;         // in steps
  std::vector<Point> points;  // in the large screens' logo picture
};

// The fourteen strokes. In every step up to the last, one of them is under way.
std::vector<LogoStroke> MakeLogoStrokes();
