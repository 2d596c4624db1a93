/*
 * Turns a person's walk to a random point into a number of equal steps: PlanStroll draws the
 * point, divides the way into strides along one axis and spreads the sideways part over them as
 * drift.
 */
#include "game/actors/stroll.h"

#include <algorithm>
#include <cstdlib>

#include "core/random/random.h"
#include "game/motion/directions.h"
#include "game/window/window_area.h"
#include "graphics/view/view_records.h"

namespace {

constexpr int kStride = kWholeSquare / 32;
// People keep this far from the edges of a square.
constexpr int kMargin = kWholeSquare / 8;

Point PickPoint(SRandom& random) {
  const int x = kMargin + random.Next(kWholeSquare - 2 * kMargin);
  const int y = kMargin + random.Next(kWholeSquare - 2 * kMargin);
  return {x, y};
}

// Inside one square: no mere shuffle, and not from corner to corner.
bool IsWorthWalking(Point way) {
  const int dx = std::abs(way.x);
  const int dy = std::abs(way.y);
  return std::max(dx, dy) >= kWholeSquare / 4 && std::min(dx, dy) <= kWholeSquare / 2;
}

Point MainAxisOf(Point way) {
  if (std::abs(way.x) >= std::abs(way.y)) return {way.x < 0 ? -1 : 1, 0};
  return {0, way.y < 0 ? -1 : 1};
}

}  // namespace

// The count, by which the drift is divided, can't be 0 while `from` lies inside its square. A walk
// that stays covers at least a quarter of the square, 8 strides, and one to the next square ends
// at least an eighth beyond the border, 4 strides.
Stroll PlanStroll(Point from, Point heading, SRandom& random) {
  const bool staysOnSquare = heading == Point{};
  Point way = PickPoint(random) - from;
  while (staysOnSquare && !IsWorthWalking(way)) way = PickPoint(random) - from;
  way = way + heading * kWholeSquare;

  const Point axis = staysOnSquare ? MainAxisOf(way) : heading;
  const int count = (way.x * axis.x + way.y * axis.y) / kStride;
  const Point drift = axis.x != 0 ? Point{0, way.y / count} : Point{way.x / count, 0};
  return {axis * kStride + drift, count, FacingOfDirection(DirectionTowards({}, axis))};
}
