/*
 * Lets the rain's strength wander: it holds for duration_ minutes, creeps by one a minute to
 * target_, and then PickTarget sets the next target and the next wait. Reroll and Clear start this
 * cycle from the cloud or from dry weather.
 */
#include "game/time/rain_drift.h"

#include <algorithm>

#include "core/random/random.h"
#include "core/stream/stream.h"

namespace {

constexpr int kMostCloudWithoutRain = 70;
constexpr int kRainPerCloud = 25;
constexpr int kRainOffset = 1500;
constexpr int kLargestChange = 100;
constexpr int kLightestLastingRain = 300;
constexpr int kShortestSpell = 300;
constexpr int kDrySpell = 65535;
constexpr int kFirstVersionWithDrift = 99;

}  // namespace

void RainDrift::SetIntensity(int intensity) { intensity_ = std::clamp(intensity, 0, kHeaviest); }

void RainDrift::Reroll(int cloud, SRandom& random) {
  if (cloud <= kMostCloudWithoutRain) {
    Clear();
    return;
  }
  // Cloud 71 gives 25 * 71 - 1500 = 275, and 100 gives 1000, cut to 999.
  SetIntensity(kRainPerCloud * cloud - kRainOffset);
  // With a floor of 0 light rain may get lighter, say 275 to 175; TickMinute's picks stay at 300
  // or more.
  PickTarget(0, random);
}

void RainDrift::Clear() {
  *this = {};
  duration_ = kDrySpell;
}

void RainDrift::TickMinute(SRandom& random) {
  if (duration_ != 0) {
    --duration_;
    return;
  }
  // A script may have set the intensity on the other side of the target.
  step_ = std::clamp(target_ - intensity_, -1, 1);
  intensity_ += step_;
  if (intensity_ == target_) PickTarget(kLightestLastingRain, random);
}

void RainDrift::PickTarget(int lowest, SRandom& random) {
  // Next(200) gives 0..199, so the change is -100..99.
  const int change = random.Next(2 * kLargestChange) - kLargestChange;
  target_ = std::clamp(intensity_ + change, lowest, kHeaviest);
  duration_ = kShortestSpell + random.Next(kShortestSpell);
  step_ = intensity_ >= target_ ? -1 : 1;
}

void RainDrift::Serialize(SStream& stream, int version) {
  stream.Value32s(intensity_);
  if (version >= kFirstVersionWithDrift) {
    stream.Value32s(target_);
    stream.Value32s(duration_);
    // Needs no clamp, since TickMinute works it out anew before use.
    stream.Value32s(step_);
  }
  SetIntensity(intensity_);
  target_ = std::clamp(target_, 0, kHeaviest);
  duration_ = std::clamp(duration_, 0, kDrySpell);
}
