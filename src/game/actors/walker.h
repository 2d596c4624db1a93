#pragma once

#include <optional>

#include "core/geometry/geometry.h"
#include "game/actors/monster_handle.h"

enum class WalkerState { Idle, Walking, Waiting, Turning };

// What one person near the player is doing.
struct SWalker {
  MonsterHandle person;
  Point at;  // In the window.
  WalkerState state = WalkerState::Idle;
  int timer = 0;  // The path still to go, or the time still to wait.
  Point step;     // Of the sprite, inside its square.
  int targetFacing = 0;
  std::optional<int> turnVia;  // A facing that shows on the way round.
  int turnDelay = 0;
};
