#pragma once

#include <string_view>
#include <variant>

#include "ui/dialog.h"
#include "ui/state_params.h"

// How the main loop feeds a screen its input.
struct InputPolicy {
  // A pen held still is reported in every frame, and keys and events wait meanwhile.
  bool heldPenActs = false;
  // A held key acts again at every reading, not only after the repeat delay.
  bool keysRepeatAtOnce = false;
};

// The base of every screen: a dialog that covers the display and that the application switches to
// by its state code. One object of each screen lives for the whole run.
class SState : public SDialog {
 public:
  using SDialog::SDialog;

  // An override calls this first, and then builds its controls.
  virtual void Enter(const StateParams& params);
  // An override ends with this. It may be called on a screen that has been left already.
  virtual void Leave();
  // Takes the place of Enter for a screen that was suspended. An override ends with this.
  virtual void Resume();
  // The screen that this one asked for while it was being entered or resumed, which it follows at
  // once: a script that runs on arrival may open a conversation.
  virtual StateCode TakeEntrySwitch() { return StateCode::Stay; }
  // The song that goes with the screen.
  virtual std::string_view MusicName() const { return "bmus_main"; }
  // Asked before each use, since it may change with what the screen shows.
  virtual InputPolicy Input() const { return {}; }

  // What the screen was entered with or has set since; the next screen is entered with it.
  const StateParams& Params() const { return params_; }
  void SetParams(const StateParams& params) { params_ = params; }
  // The parameters if they are of that kind, else its defaults.
  template <typename Kind>
  Kind ParamsAs() const {
    const Kind* params = std::get_if<Kind>(&params_);
    return params ? *params : Kind{};
  }

  // Set when the next switch is to suspend the screen instead of leaving it.
  bool StaysSuspended() const { return staysSuspended_; }
  void SetStaySuspended(bool stays) { staysSuspended_ = stays; }

  // Both prepare a switch, and return `next` for the handler to pass on. After SuspendFor the
  // next screen's StateCode::Back resumes this one.
  [[nodiscard]] StateCode LeaveFor(StateCode next, const StateParams& params = {});
  [[nodiscard]] StateCode SuspendFor(StateCode next, const StateParams& params = {});

 private:
  StateParams params_;
  bool staysSuspended_ = false;
};
