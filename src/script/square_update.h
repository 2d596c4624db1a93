#pragma once

#include "core/geometry/geometry.h"

enum class Storey { Ground, Upper };

// Where something sits in the window of squares.
struct WindowPlace {
  static constexpr int kWholeSquare = -1;

  Point at;
  int side = kWholeSquare;  // or the side of a wall: 0 north, 1 east, 2 south, 3 west
  Storey storey = Storey::Ground;

  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// A place whose view records must be built anew.
struct SSquareUpdate {
  WindowPlace place;

  friend bool operator==(const SSquareUpdate&, const SSquareUpdate&) = default;
};
