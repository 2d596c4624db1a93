#pragma once

#include <cstdint>
#include <string_view>

namespace pack {

// A 64-bit fingerprint of a sequence of texts and numbers, the same on every machine and run.
class Digest {
 public:
  Digest& Add(std::string_view text) {
    for (const char c : text) state_ = (state_ ^ static_cast<std::uint8_t>(c)) * kFnvPrime;
    return Add(text.size());
  }

  Digest& Add(std::uint64_t number) {
    state_ = (state_ ^ number) * kScrambler;
    state_ ^= state_ >> 32;
    return *this;
  }

  std::uint64_t Value() const { return Digest(*this).Add(0).state_; }

 private:
  static constexpr std::uint64_t kFnvPrime = 0x100000001B3;
  static constexpr std::uint64_t kScrambler = 0x9E3779B97F4A7C15;

  std::uint64_t state_ = 0xCBF29CE484222325;
};

}  // namespace pack
