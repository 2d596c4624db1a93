/*
 * Derives ticks and delays from the host's clock less the time spent asleep, and calendar seconds
 * from its Unix time.
 */
#include "platform/system/time_manager.h"

#include "platform/host.h"

namespace {

constexpr int64_t kSecondsFrom1904To1970 = 2'082'844'800;

}  // namespace

uint32_t TimeManager::TimGetTicks() {
  return static_cast<uint32_t>(AwakeMilliseconds() / kMillisecondsPerTick);
}

uint32_t TimeManager::TimGetSeconds() {
  return static_cast<uint32_t>(host_.UnixSeconds() + kSecondsFrom1904To1970);
}

void TimeManager::SysTaskDelay(uint32_t ticks) {
  if (ticks == 0) return;
  const auto intoTick = static_cast<uint32_t>(AwakeMilliseconds() % kMillisecondsPerTick);
  // The wait ends on a tick boundary: 3 ms into a tick, a delay of one tick sleeps 3 ms less than
  // a whole one.
  host_.Sleep(ticks * kMillisecondsPerTick - intoTick);
}

void TimeManager::SetAsleep(bool asleep) {
  // A repeated call must not move the start of the sleep.
  if (asleep == IsAsleep()) return;
  if (asleep) {
    asleepSince_ = host_.Milliseconds();
  } else {
    slept_ += host_.Milliseconds() - *asleepSince_;
    asleepSince_.reset();
  }
}

uint64_t TimeManager::AwakeMilliseconds() {
  // Stands still during sleep: asleep from 1000 to 1500, it reads 1000 throughout and 1100 at
  // 1600.
  return asleepSince_.value_or(host_.Milliseconds()) - slept_;
}
