#pragma once

#include <cstdint>

#include "core/clock/clock.h"

// A clock that moves only when it is told to, or waited on.
struct FakeClock final : SClock {
  uint32_t GetTicks() const override { return ticks; }
  uint32_t GetSeconds() const override { return GetMilliseconds() / 1000; }
  void TaskDelay(uint32_t delay) override { ticks += delay; }
  void ResetAutoOffTimer() override { ++autoOffResets; }

  void Advance(uint32_t milliseconds) { ticks += milliseconds / kMillisecondsPerTick; }

  uint32_t ticks = 0;
  int autoOffResets = 0;
};
