#pragma once

// The player's step or turn under way, as a move about the world stops or undoes it.
class PlayerSteps {
 public:
  virtual ~PlayerSteps() = default;

  virtual void TurnTo(int facing) = 0;
  virtual void StepBack() = 0;
  virtual void Halt() = 0;
};
