#pragma once

// The bob of the player's hands as the view glides on to the next square.
class HandBob {
 public:
  virtual ~HandBob() = default;

  // At the start of a step onto another square, and in each of its frames.
  virtual void StartHandBob() = 0;
  virtual void StepHandBob() = 0;
};
