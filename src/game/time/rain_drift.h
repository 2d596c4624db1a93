#pragma once

#include <cstdint>

class SRandom;
class SStream;

// How hard it rains, 0..999. It holds for some hours, then creeps toward a new random target.
class RainDrift {
 public:
  static constexpr int kHeaviest = 999;
  static constexpr int kHeavy = 500;

  int GetIntensity() const { return intensity_; }
  void SetIntensity(int intensity);

  // Starts afresh for that much cloud, 0..100.
  void Reroll(int cloud, SRandom& random);
  // Dry for as good as ever.
  void Clear();
  void TickMinute(SRandom& random);

  void Serialize(SStream& stream, int version);

 private:
  void PickTarget(int lowest, SRandom& random);

  int32_t intensity_ = 0;
  int32_t target_ = 0;
  int32_t duration_ = 0;  // minutes until it starts to creep
  int32_t step_ = 0;
};
