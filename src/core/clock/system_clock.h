/*
 * Puts the handheld behind the SClock interface; it is held by reference and must outlive the
 * clock.
 */
#pragma once

#include <cstdint>

#include "core/clock/clock.h"

struct Handheld;

// The handheld's own clock.
class SystemClock final : public SClock {
 public:
  explicit SystemClock(Handheld& handheld) : handheld_(handheld) {}

  uint32_t GetTicks() const override;
  uint32_t GetSeconds() const override;
  void TaskDelay(uint32_t ticks) override;
  void ResetAutoOffTimer() override;

 private:
  Handheld& handheld_;
};
