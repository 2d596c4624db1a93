#pragma once

#include <string_view>

// What scripts can do to the time and the weather. They read the time from WorldTime and the rain
// from PlayerSurroundings.
class ScriptClock {
 public:
  virtual ~ScriptClock() = default;

  // The numbers are a script's: any of them may be negative or huge.
  virtual void PassTimeDHM(int days, int hours, int minutes) = 0;

  // The cloud, 0..100.
  [[nodiscard]] virtual int GetRainChance() const = 0;
  // These keep the values within 0..100 and 0..999. An empty name leaves the sky to the weather.
  virtual void SetWeatherCloud(std::string_view skyName, int cloud) = 0;
  virtual void SetRainIntensity(int intensity) = 0;
};
