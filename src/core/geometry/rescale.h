#pragma once

#include <cstdint>

// Sets `a` to `newA` and changes `b` in proportion. With nothing to scale from, `b` stays.
constexpr void Rescale(int& a, int& b, int newA) {
  if (a != 0) b = static_cast<int>(int64_t{b} * newA / a);
  a = newA;
}
