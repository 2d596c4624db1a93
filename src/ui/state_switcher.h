#pragma once

#include <cstdint>

#include "ui/state_code.h"

class SState;

// What screens may ask of whoever switches between them.
class StateSwitcher {
 public:
  virtual ~StateSwitcher() = default;

  // The number of frames dispatched so far.
  virtual std::uint32_t TickCount() const = 0;
  // Null before the first switch.
  virtual SState* CurrentState() const = 0;

  // For switches outside an event; a handler returns the code instead.
  virtual void SwitchState(StateCode code) = 0;
  // Leaves every suspended screen, the newest first.
  virtual void UnwindStates() = 0;
  // The same, but the screen that was suspended first stays.
  virtual void UnwindToFirstState() = 0;

  // A box opened unasked, and is on screen from the next frame on: for a while from then, it is
  // read and not answered.
  virtual void OpenedUnasked() = 0;
};
