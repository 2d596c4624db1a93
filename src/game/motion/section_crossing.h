#pragma once

#include "core/geometry/geometry.h"

class MapEntry;
class SquareUpdates;
class SquareWindow;
class Walkers;
struct PlayerPosition;

// A step on the surface that leaves the middle of the window takes the window on to the next
// section of the world.
class SectionCrossing {
 public:
  SectionCrossing(PlayerPosition& position, SquareWindow& window, Walkers& walkers,
                  MapEntry& mapEntry, SquareUpdates& squareUpdates)
      : position_(position),
        window_(window),
        walkers_(walkers),
        mapEntry_(mapEntry),
        squareUpdates_(squareUpdates) {}

  // Moves the window on by a section in that direction, if the world goes on there. The player
  // stays on the same ground, now in the border. Answers whether the window has moved.
  bool CrossIntoSection(Point toward);

 private:
  PlayerPosition& position_;
  SquareWindow& window_;
  Walkers& walkers_;
  MapEntry& mapEntry_;
  SquareUpdates& squareUpdates_;
};
