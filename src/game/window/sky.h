#pragma once

#include "game/roles/sky_setup.h"
#include "script/roles/script_window.h"

class GameClock;
class SquarePlacement;
class SquareWindow;
class Walkers;
class Weather;
struct GameContext;
struct SViewGrid;

// The sky or the ceiling, the fog and the falling rain, by map, hour and weather.
class Sky final : public SkySetUp, public ScriptSky {
 public:
  Sky(const GameContext& context, SViewGrid& grid, GameClock& clock, Weather& weather,
      SquareWindow& window, SquarePlacement& placement, Walkers& walkers)
      : context_(context),
        grid_(grid),
        clock_(clock),
        weather_(weather),
        window_(window),
        placement_(placement),
        walkers_(walkers) {}

  void Reset();

  // Also starts the rain anew. Scripts call it when they have changed the fog of the current map.
  void SetUpSky() override;
  // The same, and sends the people home at night or brings them back by day. That gives out new
  // view slots, so all squares must be rebuilt afterwards.
  void SetUpSkyAndPeople() override;

  // Fits the number of drops to the weather. With `restart`, all of them are placed anew.
  void SetViewParams(bool restart) override;

  bool IsDrifting() const { return skyMotion_ != 0; }
  // Turns the sky by one frame's worth.
  void Drift();

  // How many squares the player sees.
  int GetViewFar() const { return viewFar_; }

 private:
  void SetUpOpenSky();
  void SetUpCeiling();
  void SetViewRange(int near, int far);

  const GameContext& context_;
  SViewGrid& grid_;
  GameClock& clock_;
  Weather& weather_;
  SquareWindow& window_;
  SquarePlacement& placement_;
  Walkers& walkers_;
  int viewFar_ = 1;
  int skyMotion_ = 0;
};
