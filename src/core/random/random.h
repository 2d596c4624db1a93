#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The game's one source of chance: a Mersenne Twister whose state is filled from the seed by
// repeated multiplication. Never draw twice in one expression, for the order of draws matters.
class SRandom {
 public:
  explicit SRandom(uint32_t seed = 1) { Seed(seed); }
  // A copy would repeat the draws of its source.
  SRandom(const SRandom&) = delete;
  SRandom& operator=(const SRandom&) = delete;
  virtual ~SRandom() = default;

  void Seed(uint32_t seed);

  // A number from 0 to `limit` - 1. With a limit of 0 or less it is 0, and nothing is drawn.
  int Next(int limit);

 protected:
  // A test overrides this to load the dice.
  virtual uint32_t NextWord();

 private:
  static constexpr size_t kWords = 624;

  void Regenerate();

  std::array<uint32_t, kWords> state_{};
  size_t index_ = kWords;
};
