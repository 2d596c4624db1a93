#pragma once

#include <cstdint>

// How the player gets to another place. Each mode but None has its own transition and sound.
enum class MoveMode : uint8_t {
  None,
  Teleport,
  Hole,
  Fall,
  LadderDown,
  LadderUp,
  StairDown,
  StairUp,
};
