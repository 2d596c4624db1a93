#pragma once

#include <deque>
#include <initializer_list>

#include "core/random/random.h"

// A generator whose next rolls a test dictates. `Next(limit)` answers each modulo its limit, and
// real draws once they are used up.
class LoadedDice : public SRandom {
 public:
  void WillRoll(std::initializer_list<uint32_t> rolls) { rolls_.assign(rolls); }
  size_t RollsLeft() const { return rolls_.size(); }

 private:
  uint32_t NextWord() override {
    if (rolls_.empty()) return SRandom::NextWord();
    const uint32_t roll = rolls_.front();
    rolls_.pop_front();
    return roll;
  }

  std::deque<uint32_t> rolls_;
};
