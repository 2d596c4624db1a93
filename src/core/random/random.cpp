/*
 * Produces random numbers from a block of state words that is filled by Seed, handed out one word
 * at a time and renewed as a whole when used up.
 */
#include "core/random/random.h"

namespace {

constexpr uint32_t kSeedMultiplier = 69069;
// A seed of 0 would fill the state with zeros, and every roll would be 0.
constexpr uint32_t kSeedInPlaceOfZero = 4357;
constexpr size_t kTwistDistance = 397;
constexpr uint32_t kTwistMatrix = 0x9908B0DF;
constexpr uint32_t kUpperBit = 0x80000000;

uint32_t Temper(uint32_t word) {
  word ^= word >> 11;
  word ^= (word << 7) & 0x9D2C5680;
  word ^= (word << 15) & 0xEFC60000;
  return word ^ (word >> 18);
}

}  // namespace

void SRandom::Seed(uint32_t seed) {
  uint32_t next = seed == 0 ? kSeedInPlaceOfZero : seed;
  for (uint32_t& word : state_) {
    // The multiplier is odd, so a seed other than 0 never leads to a word of 0.
    word = next;
    next *= kSeedMultiplier;
  }
  // Marks the words as used up, so that the first draw regenerates them.
  index_ = kWords;
}

int SRandom::Next(int limit) {
  return limit <= 0 ? 0 : static_cast<int>(NextWord() % static_cast<uint32_t>(limit));
}

uint32_t SRandom::NextWord() {
  if (index_ == kWords) Regenerate();
  return Temper(state_[index_++]);
}

void SRandom::Regenerate() {
  for (size_t i = 0; i < kWords; ++i) {
    const uint32_t joined = (state_[i] & kUpperBit) | (state_[(i + 1) % kWords] & ~kUpperBit);
    const uint32_t twist = (joined & 1) != 0 ? kTwistMatrix : 0;
    // Works in place and in ascending order: from i = 227 on, the distant word is one that this
    // pass has already renewed.
    state_[i] = state_[(i + kTwistDistance) % kWords] ^ (joined >> 1) ^ twist;
  }
  index_ = 0;
}
