#pragma once

#include <string_view>

#include "data/script/move_mode.h"

// The journeys that a map object sends the player on.
class ObjectMoves {
 public:
  virtual ~ObjectMoves() = default;

  // `target` names the map object to arrive at.
  virtual void TeleportTo(std::string_view target, MoveMode mode) = 0;
  virtual void QueueMoveQuestion(std::string_view target, std::string_view question, MoveMode mode,
                                 bool stepBackOnNo) = 0;
};
