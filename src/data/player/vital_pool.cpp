/*
 * Stores one 16-bit amount that saturates at its limits, measured against a maximum that the
 * caller supplies at each use.
 */
#include "data/player/vital_pool.h"

#include <algorithm>

#include "core/stream/stream.h"
#include "data/player/player_format.h"
#include "data/player/stat.h"

int VitalPool::GetPercent(int maximum) const {
  return maximum > 0 ? std::min(value_ * 100 / maximum, 100) : 0;
}

void VitalPool::Set(int value) { value_ = SaturateTo<uint16_t>(value); }

int VitalPool::Change(int delta, int maximum, Overflow overflow) {
  const int old = value_;
  int64_t wanted = int64_t{old} + delta;
  // An amount already above the maximum is kept but cannot grow: 120 of 100 stays 120 after a gain
  // of 5, and the change answered is 0.
  if (overflow == Overflow::Forbid) wanted = std::min<int64_t>(wanted, std::max(old, maximum));
  value_ = SaturateTo<uint16_t>(wanted);
  return value_ - old;
}

void VitalPool::Restore(int maximum) { Set(std::max(Get(), maximum)); }

void VitalPool::Serialize(SStream& stream, int version) {
  stream.Value16(value_);
  // Earlier versions carry a maximum after the value. On reading it is consumed and dropped, so
  // that whatever follows is read from the right place.
  if (version < kPlayerVersionWithoutMaxima) {
    uint16_t maximum = 0;
    stream.Value16(maximum);
  }
}
