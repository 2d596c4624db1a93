#pragma once

#include <algorithm>

#include "core/geometry/geometry.h"
#include "graphics/view/view_records.h"

// Where a step takes a sprite: its place in the square that it is then on, and the way to that
// square, which is (0, 0) while it stays on its own.
struct SpriteStep {
  Point place;
  Point crossing;

  bool Crosses() const { return crossing != Point{}; }
};

// It crosses one border at most; the other then holds it back.
inline SpriteStep StepSprite(const SViewMonster& sprite, Point step) {
  const auto crossingOf = [](int place) { return place < 0 ? -1 : place >= kWholeSquare ? 1 : 0; };
  const auto inside = [](int place, int crossing) {
    return std::clamp(place - crossing * kWholeSquare, 0, kWholeSquare - 1);
  };
  const Point to = sprite.GetPlace() + step;
  const int dx = crossingOf(to.x);
  const int dy = dx == 0 ? crossingOf(to.y) : 0;
  return {{inside(to.x, dx), inside(to.y, dy)}, {dx, dy}};
}
