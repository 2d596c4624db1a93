#pragma once

#include "core/geometry/geometry.h"

// The squares that the monsters of the round are walking to, as the people near the player keep
// off them.
class WalkTargets {
 public:
  virtual ~WalkTargets() = default;

  [[nodiscard]] virtual bool IsWalkTarget(Point at) const = 0;
};
