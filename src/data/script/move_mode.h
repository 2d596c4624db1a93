#pragma once

#include <cstdint>
#include <string_view>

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

// As scripts name them ("ladderup", "Ladder Up"); None for any other text.
MoveMode ParseMoveMode(std::string_view text);
// By the first letter, in either case: N 0, W 1, S 2, E 3. Anything else is north.
int ParseDirection(std::string_view text);
