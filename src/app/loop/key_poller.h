#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/input/key.h"
#include "platform/input/tapwave_input.h"

struct Handheld;
struct SPreferences;

// Reads the device's keys, and decides by the bindings and the repeat rules when one acts.
class KeyPoller {
 public:
  // `tapwaveInput` is read in place of the keys when there is one.
  KeyPoller(Handheld& handheld, std::optional<TapwaveInputHandle> tapwaveInput, uint32_t now)
      : handheld_(handheld), tapwaveInput_(tapwaveInput), lastRead_(now) {}

  // Key::None when nothing is to be dispatched. Times are in milliseconds.
  Key Poll(uint32_t now, const SPreferences& preferences, bool repeatsAtOnce);

 private:
  Key ReadBoundKey(const SPreferences& preferences);

  Handheld& handheld_;
  std::optional<TapwaveInputHandle> tapwaveInput_;
  uint32_t lastRead_;
  uint32_t lastDispatch_ = 0;
  Key lastKey_ = Key::None;
};
