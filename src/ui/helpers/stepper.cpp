/*
 * Keeps a number within its bounds. Every change passes through SetValue, which clamps it and
 * refreshes both pairs of buttons; only clicks go on to the handler, by way of ChangeTo.
 */
#include "ui/helpers/stepper.h"

#include <algorithm>
#include <utility>

Stepper& Stepper::Place(SDialog& dialog, int lowerId, int raiseId, Handler<int> onChange,
                        const ArrowStyle& style) {
  onChange_ = std::move(onChange);
  arrows_.Place(dialog, lowerId, raiseId, style,
                [this](int direction) { return ChangeTo(value_ + direction * step_); });
  // Sets the same value again just to enable or disable the new arrows.
  SetValue(value_);
  return *this;
}

Stepper& Stepper::PlaceJumps(SDialog& dialog, int minimumId, int maximumId,
                             std::optional<int> stride) {
  jumps_.Place(dialog, minimumId, maximumId, {.previous = kMinimumButton, .next = kMaximumButton},
               [this, stride](int direction) {
                 // May overshoot, as SetValue clamps: 95 with a stride of 10 and a maximum of 100
                 // ends at 100.
                 if (stride) return ChangeTo(value_ + direction * *stride);
                 return ChangeTo(direction < 0 ? minimum_ : maximum_);
               });
  SetValue(value_);
  return *this;
}

void Stepper::SetRange(int minimum, int maximum, int step) {
  minimum_ = minimum;
  // std::clamp needs ordered bounds, so 5 to 3 becomes 5 to 5.
  maximum_ = std::max(maximum, minimum);
  step_ = step;
  SetValue(value_);
}

void Stepper::SetValue(int value) {
  value_ = std::clamp(value, minimum_, maximum_);
  arrows_.Update(value_ > minimum_, value_ < maximum_);
  jumps_.Update(value_ > minimum_, value_ < maximum_);
}

StateCode Stepper::ChangeTo(int value) {
  SetValue(value);
  // The handler gets the clamped number, not the requested one.
  return onChange_(value_);
}
