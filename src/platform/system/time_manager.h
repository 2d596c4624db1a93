#pragma once

#include <cstdint>
#include <optional>

class Host;

// The tick counter, the time of day, and waiting.
class TimeManager {
 public:
  static constexpr uint32_t kMillisecondsPerTick = 10;

  explicit TimeManager(Host& host) : host_(host) {}

  uint32_t TimGetTicks();
  // Seconds since 1904.
  uint32_t TimGetSeconds();
  uint32_t SysTicksPerSecond() const { return 1000 / kMillisecondsPerTick; }
  // Returns at the start of the tick that lies `ticks` ahead.
  void SysTaskDelay(uint32_t ticks);

  // No ticks are counted while the handheld sleeps.
  void SetAsleep(bool asleep);
  bool IsAsleep() const { return asleepSince_.has_value(); }

 private:
  uint64_t AwakeMilliseconds();

  Host& host_;
  std::optional<uint64_t> asleepSince_;
  uint64_t slept_ = 0;
};
