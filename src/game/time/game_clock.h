#pragma once

#include <cstdint>

#include "data/game_time.h"
#include "game/roles/screen_roles.h"
#include "game/time/frame_timers.h"
#include "script/roles/script_clock.h"
#include "world/roles/world_time.h"

class Prison;
class SStream;
class SkySetUp;
class SquareWindow;
class ViewBuilder;
class ViewChange;
class WeatherCycle;
struct GameContext;
struct PlayerPosition;
struct WorldContext;

// The game's own time, and all that its passing does to the player, the maps and the sky.
class GameClock final : public WorldTime, public ScriptClock, public PlayTime {
 public:
  GameClock(const GameContext& context, WorldContext& world, ViewChange& viewChange,
            PlayerPosition& position, WeatherCycle& weather, Prison& jail, SquareWindow& window,
            ViewBuilder& builder, SkySetUp& sky)
      : context_(context),
        world_(world),
        viewChange_(viewChange),
        position_(position),
        weather_(weather),
        jail_(jail),
        window_(window),
        builder_(builder),
        sky_(sky) {}

  void Reset() { now_ = {}; }
  void Serialize(SStream& stream);

  GameTime Now() const { return now_; }
  GameTime GetTime() const override { return now_; }
  int32_t GetMinutes() const override { return now_.minutes; }

  // For a step, a blow or a spell.
  void TickMinute();
  // These skip what happens on the hour, and roll the weather anew.
  void PassTime(int hours) override;
  void PassTimeDHM(int days, int hours, int minutes) override;
  // Brings the sky, the people in the streets and the look of every square up to the hour.
  void RefreshSurroundings() override;

  // The real-time counters that pace the animations.
  FrameTimers& Timers() { return timers_; }
  uint32_t GetObjectFrame() const override { return timers_.objects.Count(); }
  uint32_t GetSideFrame() const override { return timers_.sides.Count(); }

 private:
  void Skip(int64_t minutes);
  // Answers the minutes by which the clock has gone forward.
  int Advance(int64_t minutes);
  void ExpireEffects(int minutes);
  void TickSquareEffects(int minutes);
  void OnHourPassed();

  const GameContext& context_;
  WorldContext& world_;
  ViewChange& viewChange_;
  PlayerPosition& position_;
  WeatherCycle& weather_;
  Prison& jail_;
  SquareWindow& window_;
  ViewBuilder& builder_;
  SkySetUp& sky_;
  GameTime now_;
  FrameTimers timers_;
};
