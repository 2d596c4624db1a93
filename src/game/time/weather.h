#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/roles/player_surroundings.h"
#include "game/roles/weather_cycle.h"
#include "game/time/rain_drift.h"
#include "script/roles/script_weather.h"

class GameClock;
class SStream;
class SkySetUp;
class SquareWindow;
struct GameContext;
struct PlayerPosition;

// Cloud, rain and thunder. It also tells the player's rules and the scripts about the outdoors.
class Weather final : public PlayerSurroundings, public ScriptWeather, public WeatherCycle {
 public:
  Weather(const GameContext& context, PlayerPosition& position, GameClock& clock,
          SquareWindow& window, SkySetUp& sky)
      : context_(context), position_(position), clock_(clock), window_(window), sky_(sky) {}

  void Reset();
  void Serialize(SStream& stream, int version);

  // The sky that a script has asked for; empty leaves it to the hour and the cloud.
  const std::string& GetSkyName() const { return skyName_; }
  void ForgetSkyName() { skyName_.clear(); }
  bool IsLightning() const { return lightning_; }
  // On the player, that is.
  bool IsRaining() const { return IsOutdoors() && GetRainIntensity() != 0; }

  void ClearRain() { rain_.Clear(); }
  void Reroll() override;
  void TickMinute() override;
  // Each frame: ends the lightning once its second is over.
  void TickLightning();

  int GetFacing() const override;
  bool IsOutdoors() const override;
  bool IsNight() const override;
  int GetRainIntensity() const override { return rain_.GetIntensity(); }

  int GetRainChance() const override { return cloud_; }
  void SetWeatherCloud(std::string_view skyName, int cloud) override;
  void SetRainIntensity(int intensity) override { rain_.SetIntensity(intensity); }

 private:
  void RollThunder();
  void ShowRain();

  const GameContext& context_;
  PlayerPosition& position_;
  GameClock& clock_;
  SquareWindow& window_;
  SkySetUp& sky_;
  int32_t cloud_ = 0;
  std::string skyName_;
  RainDrift rain_;
  uint32_t thunderSecond_ = 0;
  bool lightning_ = false;
  bool thunderIsFar_ = false;
};
