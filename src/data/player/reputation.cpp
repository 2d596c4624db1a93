/*
 * Holds fame and crime within fixed limits and derives a title from the one and a fine from the
 * other. Changes are summed in 64 bits and clamped before being narrowed, so no delta can overflow
 * the stored fields.
 */
#include "data/player/reputation.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/stream/stream.h"

namespace {

constexpr int64_t kFameLimit = 1000;
constexpr int64_t kMostCrime = 1000;
constexpr int kGoldPerCrimePoint = 100;

struct FameRank {
  int least;
  std::string_view goodTitle;
  std::string_view evilTitle;
};

// The highest titles are held at exactly 100; beyond it the rank below applies again.
constexpr auto kFameRanks = std::to_array<FameRank>({
    {101, "Blessed", "Pure evil"},
    {100, "Saint", "Demonic"},
    {80, "Blessed", "Pure evil"},
    {50, "Blameless", "Evil"},
    {20, "Virtuous", "Corrupt"},
    {1, "Good", "Immoral"},
});

}  // namespace

std::string_view Reputation::GetFameTitle() const {
  // The first rank reached wins, so the order of the table matters. Fame -100 gives "Demonic",
  // -101 gives "Pure evil", and 0 reaches no rank.
  for (const FameRank& rank : kFameRanks) {
    if (std::abs(fame_) >= rank.least) return fame_ > 0 ? rank.goodTitle : rank.evilTitle;
  }
  return "Neutral";
}

int Reputation::GetFine() const { return crime_ * kGoldPerCrimePoint; }

void Reputation::ChangeFame(int delta) {
  fame_ = static_cast<int16_t>(std::clamp(int64_t{fame_} + delta, -kFameLimit, kFameLimit));
}

void Reputation::ChangeCrime(int delta) {
  crime_ = static_cast<int32_t>(std::clamp<int64_t>(int64_t{crime_} + delta, 0, kMostCrime));
}

void Reputation::Serialize(SStream& stream) {
  stream.Value16s(fame_);
  stream.Value32s(crime_);
  // These are the bounds that ChangeCrime keeps and that hold the fine to 100000 at most.
  stream.Require(crime_ >= 0 && crime_ <= kMostCrime);
}
