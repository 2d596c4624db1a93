#pragma once

// How the player stands in the world, for the rules of blows and missiles.
class PlayerSurroundings {
 public:
  virtual ~PlayerSurroundings() = default;

  // 0 north, 1 west, 2 south, 3 east.
  [[nodiscard]] virtual int GetFacing() const = 0;
  [[nodiscard]] virtual bool IsOutdoors() const = 0;
  [[nodiscard]] virtual bool IsNight() const = 0;
  // 0..999.
  [[nodiscard]] virtual int GetRainIntensity() const = 0;
};

// Rain and darkness spoil any shooter's aim: the percentage of its damage that a missile loses.
inline int GetMissilePenalty(const PlayerSurroundings& surroundings) {
  constexpr int kRainPerPercent = 20;
  constexpr int kPercentAtNight = 50;
  if (!surroundings.IsOutdoors()) return 0;
  return surroundings.GetRainIntensity() / kRainPerPercent +
         (surroundings.IsNight() ? kPercentAtNight : 0);
}
