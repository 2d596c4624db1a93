#pragma once

#include <string_view>

// What scripts can do to the weather. They read the rain from PlayerSurroundings.
class ScriptWeather {
 public:
  virtual ~ScriptWeather() = default;

  // The cloud, 0..100.
  [[nodiscard]] virtual int GetRainChance() const = 0;
  // These keep the values within 0..100 and 0..999. An empty name leaves the sky to the weather.
  virtual void SetWeatherCloud(std::string_view skyName, int cloud) = 0;
  virtual void SetRainIntensity(int intensity) = 0;
};
