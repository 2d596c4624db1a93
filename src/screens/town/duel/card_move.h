#pragma once

#include "core/geometry/geometry.h"

class SCtrl;
class SSoundTable;

// The flight of a card's control, in a straight line from where it is.
class SCardMove {
 public:
  static constexpr int kSteps = 6;

  // The control shows when `delay` ticks have passed.
  SCardMove(SCtrl& card, Point target, int delay = 0);

  void Tick(SSoundTable& sounds);
  bool HasLanded() const { return landed_; }

 private:
  SCtrl* card_;
  Point target_;
  Point position_;  // in 1/256 pixel, like the step
  Point step_;
  int stepsLeft_ = kSteps;
  int delay_;
  bool landed_ = false;
};
