#pragma once

#include "core/geometry/geometry.h"

struct SpellCast;

// Where a spell in flight takes effect, as its projectile reaches a square.
class SpellLanding {
 public:
  virtual ~SpellLanding() = default;

  // The player's spell has reached that square, and that side of it if it is a wall.
  virtual void LandPlayerSpell(const SpellCast& cast, Point at, int side) = 0;
  // A monster's spell that came in that direction has reached the square.
  virtual void LandMonsterSpell(const SpellCast& cast, Point at, int direction) = 0;
};
