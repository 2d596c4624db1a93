#pragma once

#include <optional>

#include "ui/handler.h"
#include "ui/helpers/page_arrows.h"

// A number between two bounds, with arrows that step it and, if placed, buttons that jump to the
// bounds. Each is enabled while it would change the number.
class Stepper {
 public:
  // The style's "previous" arrow lowers the number. `onChange` gets the new one after a click.
  Stepper& Place(SDialog& dialog, int lowerId, int raiseId, Handler<int> onChange,
                 const ArrowStyle& style = {.previous = kDownButton, .next = kUpButton});
  // With a `stride` they go only that far towards the bounds.
  Stepper& PlaceJumps(SDialog& dialog, int minimumId, int maximumId,
                      std::optional<int> stride = {});

  // Neither calls the handler. Where the bounds cross, the minimum holds.
  void SetRange(int minimum, int maximum, int step = 1);
  void SetValue(int value);
  int Value() const { return value_; }

  PageArrows& Arrows() { return arrows_; }
  PageArrows& Jumps() { return jumps_; }

 private:
  StateCode ChangeTo(int value);

  PageArrows arrows_;
  PageArrows jumps_;
  Handler<int> onChange_;
  int minimum_ = 0;
  int maximum_ = 0;
  int step_ = 1;
  int value_ = 0;
};
