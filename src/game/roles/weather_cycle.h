#pragma once

// The weather, as the clock moves it on.
class WeatherCycle {
 public:
  virtual ~WeatherCycle() = default;

  // Each game minute.
  virtual void TickMinute() = 0;
  // After time has passed at a stroke: the rain starts anew.
  virtual void Reroll() = 0;
};
