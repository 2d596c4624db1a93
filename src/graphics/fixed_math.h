#pragma once

#include <cstdint>

class SRandom;

// Angles and their sines are 16.16.
inline constexpr int kFixedOne = 0x10000;
inline constexpr int kFullTurnDegrees = 360 * kFixedOne;

// Into 0 up to a full turn.
constexpr int WrapDegrees(int64_t degrees) {
  return static_cast<int>((degrees % kFullTurnDegrees + kFullTurnDegrees) % kFullTurnDegrees);
}

constexpr int DegreesToRadians(int degrees) { return (degrees >> 12) * 12867 / 180; }

// For -pi/2 to pi/2: the Taylor polynomial, worked in 13 fraction bits.
constexpr int FixSin(int radians) {
  const int a = radians >> 3;
  const auto twoPowersUp = [a](int power) { return a * (a * power >> 13) >> 13; };
  const int a3 = twoPowersUp(a);
  const int a5 = twoPowersUp(a3);
  const int a7 = twoPowersUp(a5);
  return (a - a3 / 6 + a5 / 120 - a7 / 5040) * 8;
}

inline constexpr int kHalfPi = 102942;
inline constexpr int kPi = 205886;
inline constexpr int kThreeHalvesPi = 308830;
inline constexpr int kTwoPi = 411774;

// For 0 to 2 pi.
constexpr int FixSinFull(int radians) {
  if (radians <= kHalfPi) return FixSin(radians);
  if (radians <= kPi) return FixSin(kPi + 1 - radians);
  if (radians <= kThreeHalvesPi) return -FixSin(radians - (kPi + 1));
  return -FixSin(kTwoPi - radians);
}

constexpr int FixCosFull(int radians) {
  if (radians <= kHalfPi) return FixSin(kHalfPi + 1 - radians);
  if (radians <= kPi) return -FixSin(radians - (kHalfPi + 1));
  if (radians <= kThreeHalvesPi) return -FixSin(kThreeHalvesPi + 1 - radians);
  return FixSin(radians - (kThreeHalvesPi + 1));
}

// From `low` to `high`; `high` itself comes only once in 32,768 draws.
int RandomRange(SRandom& random, int low, int high);
