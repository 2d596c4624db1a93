#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/input/key.h"
#include "ui/pen_event.h"
#include "ui/state_switcher.h"

// Owns the screens, sends events to the current one, and switches to the one that it answers with.
// A screen that asks for it is suspended on a stack instead of being left.
class StateMachine final : public StateSwitcher {
 public:
  StateMachine();
  ~StateMachine() override;

  // Builds the screen of a code: `states.Add<SStateShop>(StateCode::Shop, ui, ...)`.
  template <typename State, typename... Arguments>
  State& Add(StateCode code, Arguments&&... arguments) {
    auto state = std::make_unique<State>(std::forward<Arguments>(arguments)...);
    State& added = *state;
    Register(code, std::move(state));
    return added;
  }
  // Null for a code without a screen.
  SState* Find(StateCode code) const;
  bool IsCurrent(StateCode code) const { return current_ && current_ == Find(code); }

  uint32_t TickCount() const override { return tickCount_; }
  SState* CurrentState() const override { return current_; }
  // A code without a screen leaves the current screen and enters it again. StateCode::Back does
  // nothing when no screen is suspended.
  void SwitchState(StateCode code) override;
  void UnwindStates() override { UnwindTo(0); }
  void UnwindToFirstState() override { UnwindTo(1); }
  void OpenedUnasked() override { openedUnasked_ = true; }
  // Whether the frame that the main loop has just presented is the first of a box opened unasked.
  bool TakeUnaskedOpening() { return std::exchange(openedUnasked_, false); }
  // Leaves every suspended screen, the oldest first.
  void ClearStateStack();
  // Leaves every screen, the suspended ones first, and destroys them, the last added first.
  void FreeStates();

  void DispatchKey(Key key);
  void DispatchPen(const PenEvent& pen);
  void DispatchTick();

 private:
  struct Screen {
    StateCode code;
    std::unique_ptr<SState> state;
  };

  void Register(StateCode code, std::unique_ptr<SState> state);
  void Follow(StateCode answer);
  void UnwindTo(size_t depth);

  std::vector<Screen> screens_;
  std::vector<SState*> stack_;
  SState* current_ = nullptr;
  uint32_t tickCount_ = 0;
  bool openedUnasked_ = false;
};
