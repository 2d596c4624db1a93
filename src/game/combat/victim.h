#pragma once

#include "core/geometry/geometry.h"
#include "data/script/trigger.h"
#include "game/actors/monster_handle.h"

class SquareEvents;
class SquareWindow;
class TargetBoxes;

// A monster that is being struck on a window square. Any trigger may run a script that removes it
// or its neighbour, so it is looked up anew each time.
class Victim {
 public:
  // The monster in the square's first (0) or second (1) slot, if there is one.
  Victim(SquareWindow& window, SquareEvents& squareEvents, Point at, int slot);

  // Null when it is not on the square, or no longer.
  SMonster* Find() const;
  // Only while it is found.
  SMap& Map() const { return handle_.Map(); }
  bool IsSlain() const;
  void RunTrigger(Trigger trigger) const;

 private:
  SquareWindow& window_;
  SquareEvents& squareEvents_;
  Point at_;
  MonsterHandle handle_;
};

// The slot that the player's blows aim at. Without a second monster, the selection falls back to
// the first.
int SettleSelectedTarget(const SquareWindow& window, TargetBoxes& targets, Point at);
