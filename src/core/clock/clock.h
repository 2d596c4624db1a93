#pragma once

#include <cstdint>

// The game's time base. Everything that reads the time or waits is handed one, so that a test can
// set the pace.
class SClock {
 public:
  static constexpr uint32_t kMillisecondsPerTick = 10;

  virtual ~SClock() = default;

  // Wraps around: compare times only by their unsigned difference.
  uint32_t GetMilliseconds() const { return GetTicks() * kMillisecondsPerTick; }

  virtual uint32_t GetTicks() const = 0;
  // The time of day in whole seconds.
  virtual uint32_t GetSeconds() const = 0;
  // Blocks for so many ticks.
  virtual void TaskDelay(uint32_t ticks) = 0;
  // Keeps the handheld from switching itself off during long work.
  virtual void ResetAutoOffTimer() = 0;
};
