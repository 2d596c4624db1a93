#pragma once

class SState;
class StateSwitcher;

// Whether the game screen is the one that is shown.
class ScreenPresence {
 public:
  ScreenPresence(const StateSwitcher& states, const SState& screen)
      : states_(states), screen_(screen) {}

  // False while another screen lies over the game screen. Nothing may be drawn then.
  bool IsOnScreen() const;

 private:
  const StateSwitcher& states_;
  const SState& screen_;
};
