#pragma once

// The player's hands, as the view shows them.
class PlayerHands {
 public:
  virtual ~PlayerHands() = default;

  // Chooses the pictures of the hands anew, after a change of what they hold or of paralysis.
  virtual void RefreshHands() = 0;
};
