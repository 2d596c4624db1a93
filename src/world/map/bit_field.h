#pragma once

#include <cstdint>

// A run of bits within a stored word.
struct BitField {
  int shift;
  int width;

  constexpr unsigned Mask() const { return ((1U << width) - 1) << shift; }
  constexpr int Get(unsigned word) const { return static_cast<int>((word & Mask()) >> shift); }
  // The value wraps to the field's width.
  template <class Word>
  constexpr void Set(Word& word, int value) const {
    word = static_cast<Word>((word & ~Mask()) | (static_cast<unsigned>(value) << shift & Mask()));
  }
};

template <class Flag>
constexpr void SetFlag(uint8_t& flags, Flag flag, bool on) {
  const auto bit = static_cast<uint8_t>(flag);
  flags = static_cast<uint8_t>(on ? flags | bit : flags & ~bit);
}
