#pragma once

#include <cstdint>

#include "data/player/stat.h"

// An attribute or a skill without the magic that bears on it.
struct TrainedValue {
  uint16_t base = 0;
  // How many more points the player may spend on it.
  uint16_t raises = 0;

  void Change(int delta) { base = SaturateTo<uint16_t>(int64_t{base} + delta); }

  void SpendRaise() {
    Change(1);
    raises = SaturateTo<uint16_t>(raises - 1);
  }

  void TakeBackRaise() {
    Change(-1);
    raises = SaturateTo<uint16_t>(raises + 1);
  }

  void AllowRaisesForLevel() {
    constexpr uint16_t kRaisesPerLevel = 2;
    constexpr uint16_t kMostThatStillGrows = 252;
    if (raises <= kMostThatStillGrows) raises += kRaisesPerLevel;
  }
};
