#pragma once

#include <array>
#include <cstddef>

#include "core/geometry/geometry.h"

// Two countings meet here. A direction runs clockwise, as the sides of a square do: 0 north,
// 1 east, 2 south, 3 west. A facing runs anticlockwise, as the view's angle does: 0 north, 1 west,
// 2 south, 3 east.

inline constexpr int kDirectionCount = 4;
inline constexpr int kQuarterTurn = 90;
inline constexpr int kFullTurn = 360;

// The offset of one step.
constexpr Point StepOf(int direction) {
  constexpr std::array<Point, kDirectionCount> kSteps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  return kSteps[static_cast<size_t>(direction)];
}

// `quarters` is 0..3, clockwise.
constexpr int TurnedDirection(int direction, int quarters) {
  return (direction + quarters) % kDirectionCount;
}
constexpr int OppositeDirection(int direction) { return TurnedDirection(direction, 2); }

// East or west, unless the two lie in one column; south when they are the same.
constexpr int DirectionTowards(Point from, Point to) {
  if (to.x != from.x) return to.x > from.x ? 1 : 3;
  return to.y < from.y ? 0 : 2;
}

constexpr int DirectionOfFacing(int facing) { return (kDirectionCount - facing) % kDirectionCount; }
constexpr int FacingOfDirection(int direction) { return DirectionOfFacing(direction); }
