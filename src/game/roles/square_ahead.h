#pragma once

// What stands on the next square, as a step that walks into a stair, a door or a hole uses it.
class SquareAhead {
 public:
  virtual ~SquareAhead() = default;

  // Uses the next square in that direction. Of two monsters there, `slot` 1 means the second.
  virtual void UseAhead(int direction, int slot) = 0;
};
