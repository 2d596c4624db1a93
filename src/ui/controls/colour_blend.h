#pragma once

#include "graphics/colour.h"

// The colour `step` of `steps` along the way from one colour to another.
constexpr Colour BlendColours(Colour from, Colour to, int step, int steps) {
  if (steps == 0) return from;
  const auto blend = [=](int start, int end) { return start + step * (end - start) / steps; };
  return Colour::FromRgb(blend(from.Red(), to.Red()), blend(from.Green(), to.Green()),
                         blend(from.Blue(), to.Blue()));
}
