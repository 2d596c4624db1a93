#pragma once

#include <algorithm>
#include <cstdlib>

#include "core/geometry/geometry.h"
#include "game/motion/directions.h"

// Where the player stands and looks, in the window of squares.
struct PlayerPosition {
  // Places inside a square count this many units to its side.
  static constexpr int kSquareUnits = 0x10000;
  static constexpr int kCentre = kSquareUnits / 2;
  static constexpr int kLoudest = 10;

  Point square;
  Point within{kCentre, kCentre};  // 0..kSquareUnits
  int angle = 0;                   // 0..359, anticlockwise from north
  Point jolt;                      // how far a blow has pushed the view; it moves the camera alone

  int Facing() const { return angle / kQuarterTurn; }
  int Direction() const { return (kFullTurn - angle) % kFullTurn / kQuarterTurn; }
  Point SquareAhead() const { return square + StepOf(Direction()); }

  // Whether a place inside the player's own square lies in the half that the player faces.
  bool IsInFrontHalf(Point place) const {
    const Point ahead = StepOf(DirectionOfFacing(Facing()));
    return (place.x - kCentre) * ahead.x + (place.y - kCentre) * ahead.y > 0;
  }

  // 1..10, for a sound that comes from that square.
  int DistanceVolume(Point at) const {
    return std::max(1, kLoudest - std::abs(square.x - at.x) - std::abs(square.y - at.y));
  }
};
