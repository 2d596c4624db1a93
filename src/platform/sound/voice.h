#pragma once

#include <cstdint>
#include <span>

// The kit's volumes run from 0 to this.
inline constexpr int kFullVolume = 64;

// One performance of a sample or a song, as a channel of the mixer plays it.
class Voice {
 public:
  virtual ~Voice() = default;

  // Fills `frames` with mono output, and answers how many it filled: fewer when it has ended.
  // Runs on the audio thread, so it neither allocates nor waits.
  virtual size_t Render(std::span<int16_t> frames) = 0;
};
