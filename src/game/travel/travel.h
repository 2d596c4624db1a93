#pragma once

#include <string_view>

#include "core/geometry/geometry.h"
#include "data/script/move_mode.h"
#include "game/roles/screen_roles.h"
#include "game/roles/surface_trail.h"

class Arrival;
class EventQueue;
class GameClock;
class MapEntry;
class PlayerSteps;
class SMap;
class SWorldDb;
class SquareWindow;
class Transition;
class WeatherCycle;
struct GameContext;
struct PlayerPosition;

// Takes the player to other places than the next square: to a map object by its name, or to a
// square of a map. A `target` names a map object of the current world.
class Travel final : public PlayerTravel, public SurfaceTrail {
 public:
  Travel(const GameContext& context, PlayerPosition& position, PlayerSteps& motion,
         const GameClock& clock, WeatherCycle& weather, EventQueue& events, SquareWindow& window,
         MapEntry& mapEntry, Arrival& arrival, Transition& transition)
      : context_(context),
        position_(position),
        motion_(motion),
        clock_(clock),
        weather_(weather),
        events_(events),
        window_(window),
        mapEntry_(mapEntry),
        arrival_(arrival),
        transition_(transition) {}

  // With MoveMode::None these move at once; any other mode queues its transition. A target that
  // the world lacks is ignored.
  void TeleportTo(std::string_view target, MoveMode mode) override;
  void MoveToPosition(const WorldPlace& place, MoveMode mode) override;
  // Starts the transition now, ahead of the queued events.
  void BeginTransition(std::string_view target, MoveMode mode);
  // To a square of the current map, in the map's own squares.
  void SetPositionEvent(Point onMap);

  // Tells the world where on its surface the player is, and when.
  void NoteSurfacePosition() override;

 private:
  bool MoveToObject(std::string_view target);
  bool MoveToPlace(const WorldPlace& place);
  void EnterAt(SWorldDb& world, SMap& map, Point square);
  void TakeArrivalFacing();

  const GameContext& context_;
  PlayerPosition& position_;
  PlayerSteps& motion_;
  const GameClock& clock_;
  WeatherCycle& weather_;
  EventQueue& events_;
  SquareWindow& window_;
  MapEntry& mapEntry_;
  Arrival& arrival_;
  Transition& transition_;
};
