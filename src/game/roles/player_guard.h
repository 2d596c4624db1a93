#pragma once

// The player's shield, as the monsters' attacks raise it.
class PlayerGuard {
 public:
  virtual ~PlayerGuard() = default;

  // Raises the shield against that side after so many frames, and lowers it again.
  virtual void QueueGuard(int delay, int side) = 0;
};
