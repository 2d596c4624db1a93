/*
 * Key, pen and tick events go to the current screen, and the code it answers with runs through
 * Follow into SwitchState, which leaves or suspends that screen and then enters or resumes the
 * next. One list owns the screens, while the stack and the current pointer only borrow from it, so
 * both are emptied before the list is.
 */
#include "app/state_machine.h"

#include <algorithm>
#include <utility>

#include "ui/state.h"

StateMachine::StateMachine() = default;

StateMachine::~StateMachine() { FreeStates(); }

SState* StateMachine::Find(StateCode code) const {
  const auto found = std::ranges::find(screens_, code, &Screen::code);
  return found == screens_.end() ? nullptr : found->state.get();
}

void StateMachine::SwitchState(StateCode code) {
  if (code == StateCode::Back && stack_.empty()) return;

  StateParams params;
  if (current_) {
    params = current_->Params();
    if (!current_->StaysSuspended()) current_->Leave();
    // A screen may change its mind while it is being left.
    if (current_->StaysSuspended()) stack_.push_back(current_);
  }

  if (code == StateCode::Back && !stack_.empty()) {
    current_ = stack_.back();
    stack_.pop_back();
  } else if (SState* next = Find(code)) {
    current_ = next;
  }
  if (!current_) return;

  if (current_->StaysSuspended()) {
    // Cleared before Resume, so the next switch leaves this screen unless it asks again to be
    // suspended.
    current_->SetStaySuspended(false);
    current_->Resume();
  } else {
    current_->Enter(params);
  }
  // A screen can redirect as it is entered, which calls SwitchState again from within until one
  // answers Stay.
  Follow(current_->TakeEntrySwitch());
}

void StateMachine::ClearStateStack() {
  while (!stack_.empty()) {
    SState* oldest = stack_.front();
    stack_.erase(stack_.begin());
    oldest->SetStaySuspended(false);
    oldest->Leave();
  }
}

void StateMachine::FreeStates() {
  ClearStateStack();
  // What the current screen holds goes back before the screens and the tables go.
  if (current_) std::exchange(current_, nullptr)->Leave();
  while (!screens_.empty()) screens_.pop_back();
}

void StateMachine::DispatchKey(Key key) {
  if (current_) Follow(current_->HandleKey(key));
}

void StateMachine::DispatchPen(const PenEvent& pen) {
  if (current_) Follow(current_->HandlePen(pen));
}

void StateMachine::DispatchTick() {
  ++tickCount_;
  if (current_) Follow(current_->HandleTick());
}

void StateMachine::Register(StateCode code, std::unique_ptr<SState> state) {
  screens_.push_back({code, std::move(state)});
}

void StateMachine::Follow(StateCode answer) {
  if (answer != StateCode::Stay) SwitchState(answer);
}

// Leaves the newest suspended screens first and does not touch the current one. With four
// suspended and a depth of 1, three are left and the oldest remains.
void StateMachine::UnwindTo(size_t depth) {
  while (stack_.size() > depth) {
    SState* newest = stack_.back();
    stack_.pop_back();
    newest->Leave();
  }
}
