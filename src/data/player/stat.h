#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// One of the player's values as the character sheet shows it.
struct Stat {
  int value = 0;
  // The part that owes nothing to effects of its own kind.
  int base = 0;
  // Magic or drink bears on it, even if the influences cancel out.
  bool modified = false;
};

// The nearest value that a `T` can hold.
template <typename T>
constexpr T SaturateTo(int64_t value) {
  return static_cast<T>(
      std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// What a resistance of `percent` leaves of an amount. A negative resistance makes it grow.
constexpr int ReduceByPercent(int amount, int percent) {
  return SaturateTo<int>(amount - int64_t{amount} * percent / 100);
}
