#pragma once

#include <utility>

#include "ui/state_code.h"

class SState;
class StateSwitcher;

// Whether the game screen is the one that is shown, and the other screen that it has asked for in
// the current event. The screen's handler answers with that one (TakeSwitch); until then the game
// behaves as if it were already gone.
class ScreenPresence {
 public:
  ScreenPresence(const StateSwitcher& states, const SState& screen)
      : states_(states), screen_(screen) {}

  void Reset() { switch_ = StateCode::Stay; }

  // False while another screen lies over the game screen, or once the game screen has asked for
  // another in the current event. Nothing may be drawn then.
  bool IsOnScreen() const;

  // Only the first switch of an event counts.
  void AskFor(StateCode screen) {
    if (switch_ == StateCode::Stay) switch_ = screen;
  }
  bool HasSwitch() const { return switch_ != StateCode::Stay; }
  [[nodiscard]] StateCode TakeSwitch() { return std::exchange(switch_, StateCode::Stay); }

 private:
  const StateSwitcher& states_;
  const SState& screen_;
  StateCode switch_ = StateCode::Stay;
};
