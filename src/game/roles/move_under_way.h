#pragma once

// Whether the player is still turning or stepping, as the commands wait for it.
class MoveUnderWay {
 public:
  virtual ~MoveUnderWay() = default;

  [[nodiscard]] virtual bool IsMoving() const = 0;
};
