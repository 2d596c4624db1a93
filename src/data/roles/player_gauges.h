#pragma once

// The gauges of the player's hit points and mana beside the view.
class PlayerGauges {
 public:
  virtual ~PlayerGauges() = default;

  virtual void SetHpGauge(int percent) = 0;
  virtual void SetManaGauge(int percent) = 0;
};
