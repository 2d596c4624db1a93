/*
 * Moves experience points and, separately, the level they have earned. Add, Lose and Restore
 * change the points and leave the level alone; TryGainLevel and TryLoseLevel then compare the two
 * and take one step, so a level that lags by several needs several calls. Thresholds come from a
 * table built at compile time.
 */
#include "data/player/experience.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "core/stream/stream.h"
#include "data/player/stat.h"

namespace {

constexpr auto kEarlyThresholds = std::to_array<uint32_t>({
    0,         0,         400,       900,       1'500,     2'500,     4'000,     7'000,
    11'000,    17'000,    25'000,    40'000,    60'000,    90'000,    130'000,   180'000,
    240'000,   320'000,   420'000,   570'000,   730'000,   920'000,   1'150'000, 1'410'000,
    1'700'000, 2'020'000, 2'370'000, 2'750'000, 3'170'000, 3'630'000, 4'130'000, 4'570'000,
});

// Beyond those, each level is a longer step than the one before, and more so every ten levels.
constexpr auto kThresholds = [] {
  constexpr size_t kLevelsOfOneGrowth = 10;
  constexpr uint32_t kGrowthIncrease = 20'000;
  std::array<uint32_t, Experience::kLastLevel + 1> table{};
  std::ranges::copy(kEarlyThresholds, table.begin());
  uint32_t step = 580'000;
  uint32_t growth = 40'000;
  // Starts at level 31, the last early entry: level 32 needs 4'570'000 + 580'000 = 5'150'000, and
  // level 33 another 620'000. After the pass for level 40 the step grows by 60'000 instead of
  // 40'000.
  for (size_t level = kEarlyThresholds.size() - 1; level + 1 < table.size(); ++level) {
    table[level + 1] = table[level] + step;
    step += growth;
    if (level % kLevelsOfOneGrowth == 0) growth += kGrowthIncrease;
  }
  return table;
}();

}  // namespace

uint32_t Experience::GetThreshold(int level) {
  return kThresholds[static_cast<size_t>(std::clamp(level, 0, kLastLevel))];
}

void Experience::Add(int64_t amount) { xp_ = SaturateTo<uint32_t>(xp_ + amount); }

uint32_t Experience::Lose(uint32_t amount, XpLoss loss) {
  // Add leaves the peak alone, so it is brought up to date here, before the loss. After losing 100
  // from a peak of 1'000, IsAtPeak is false until 1'000 is reached again.
  peakXp_ = std::max(peakXp_, xp_);
  const uint32_t lost = std::min(amount, xp_);
  xp_ -= lost;
  if (loss == XpLoss::Restorable) {
    restorableXp_ = SaturateTo<uint32_t>(int64_t{restorableXp_} + lost);
  }
  return lost;
}

uint32_t Experience::Restore() {
  Add(restorableXp_);
  return std::exchange(restorableXp_, 0);
}

bool Experience::TryLoseLevel() {
  // Level 1 has the threshold 0, so the level cannot fall below 1.
  if (xp_ >= GetThreshold(level_)) return false;
  SetLevel(level_ - 1);
  return true;
}

bool Experience::TryGainLevel() {
  // At level 99 nextLevelXp_ is the threshold of 99 itself, so the second test is what stops the
  // climb.
  if (xp_ < nextLevelXp_ || level_ == kLastLevel) return false;
  SetLevel(level_ + 1);
  return true;
}

void Experience::SetLevel(int level) {
  level_ = static_cast<uint8_t>(level);
  nextLevelXp_ = GetThreshold(level + 1);
}

void Experience::Serialize(SStream& stream) {
  stream.Value8(level_);
  stream.Require(level_ >= 1 && level_ <= kLastLevel);
  stream.Value32(xp_);
  stream.Value32(peakXp_);
  stream.Value32(restorableXp_);
  stream.Value32(nextLevelXp_);
}
