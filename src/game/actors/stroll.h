#pragma once

#include "core/geometry/geometry.h"

class SRandom;

// A person's way to a random point of the next square, or of their own.
struct Stroll {
  Point step;  // Of the sprite, inside its square.
  int stepCount = 0;
  int facing = 0;
};

// `from` is the sprite's place in its square, and `heading` the step to the next square or (0, 0).
Stroll PlanStroll(Point from, Point heading, SRandom& random);
