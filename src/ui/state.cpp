/*
 * Holds the parameters and the suspend flag for a switch between screens. LeaveFor and SuspendFor
 * only record them; the returned code asks for the switch.
 */
#include "ui/state.h"

void SState::Enter(const StateParams& params) {
  Reset();
  params_ = params;
}

void SState::Leave() {
  staysSuspended_ = false;
  RemoveAllCtrls();
}

void SState::Resume() {
  Invalidate();
  Draw();
  ResetTimer();
}

StateCode SState::LeaveFor(StateCode next, const StateParams& params) {
  params_ = params;
  staysSuspended_ = false;
  return next;
}

StateCode SState::SuspendFor(StateCode next, const StateParams& params) {
  params_ = params;
  staysSuspended_ = true;
  return next;
}
