#pragma once

#include <string_view>

#include "data/script/move_mode.h"

// Where the player is, and the moves that a script may ask for. The moves are queued, and happen
// in their turn among the game's other events. A `target` names a map object.
class PlayerMoves {
 public:
  virtual ~PlayerMoves() = default;

  // The square on the current map.
  [[nodiscard]] virtual int GetPlayerX() const = 0;
  [[nodiscard]] virtual int GetPlayerY() const = 0;

  virtual void QueueMove(std::string_view target, MoveMode mode) = 0;
  virtual void QueueMoveQuestion(std::string_view target, std::string_view question, MoveMode mode,
                                 bool stepBackOnNo) = 0;
  virtual void QueueMoveToPos(int x, int y) = 0;
  virtual void QueueMoveBack() = 0;
  virtual void QueueTurn(int facing) = 0;
  virtual void QueueShipTravel(std::string_view target, std::string_view text) = 0;
};

// The prison, as scripts see it.
class PlayerJail {
 public:
  virtual ~PlayerJail() = default;

  // Queued as the moves are. Without a name: the prison of the current map.
  virtual void QueueJail(std::string_view jail) = 0;
  [[nodiscard]] virtual bool IsJailed() const = 0;
  virtual void ClearJailed() = 0;
};
