/*
 * Moves the player to a named map object, to a square of some map, or within the current map. A
 * move without a transition happens at once; the others wait in the event queue, then run as the
 * callback of Transition, which learns from the result whether the player got anywhere.
 * MoveToObject and MoveToPlace check the destination before they touch anything, so a failed move
 * leaves the player where he was. Both then halt the motion, enter the map through EnterAt and let
 * Arrival settle the player in.
 */
#include "game/travel/travel.h"

#include <string>

#include "game/events/event_queue.h"
#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "game/roles/player_steps.h"
#include "game/roles/weather_cycle.h"
#include "game/time/game_clock.h"
#include "game/travel/arrival.h"
#include "game/travel/transition.h"
#include "game/window/map_entry.h"
#include "game/window/square_window.h"
#include "game/window/window_area.h"
#include "world/database/world_db.h"
#include "world/database/world_db_set.h"
#include "world/objects/map_object_type.h"

namespace {

// The weather is another when the player has been underground for longer.
constexpr int kMinutesOfLastingWeather = 60;
constexpr int kArrivalDirectionMask = 7;

// A place that waits among the events and through the transition keeps the names of its world and
// its map, and they are looked up again on arrival.
struct PlaceByName {
  std::string world;
  std::string map;
  Point square;
  int facing = 0;
};

// A missing world or map becomes an empty name, which FindPlace turns back into null.
PlaceByName NamesOf(const WorldPlace& place) {
  return {place.world != nullptr ? place.world->name : std::string(),
          place.map != nullptr ? place.map->name.GetText() : std::string(), place.square,
          place.facing};
}

// Without the world or the map when either is gone.
WorldPlace FindPlace(const SWorldDbSet& worlds, const PlaceByName& place) {
  SWorldDb* world = place.world.empty() ? nullptr : worlds.FindByName(place.world);
  SMap* map = world != nullptr && !place.map.empty() ? world->FindMapByName(place.map) : nullptr;
  return {world, map, place.square, place.facing};
}

}  // namespace

void Travel::TeleportTo(std::string_view target, MoveMode mode) {
  if (mode == MoveMode::None) {
    MoveToObject(target);
    return;
  }
  // The name is copied, because the view may no longer be valid when the event runs.
  events_.Queue([this, name = std::string(target), mode] { BeginTransition(name, mode); });
}

void Travel::MoveToPosition(const WorldPlace& place, MoveMode mode) {
  if (mode == MoveMode::None) {
    MoveToPlace(place);
    return;
  }
  events_.Queue([this, place = NamesOf(place), mode] {
    transition_.Begin(mode,
                      [this, place] { return MoveToPlace(FindPlace(context_.worlds, place)); });
  });
}

void Travel::BeginTransition(std::string_view target, MoveMode mode) {
  transition_.Begin(mode, [this, name = std::string(target)] { return MoveToObject(name); });
}

// The target is looked up in the world that is current at this moment, which after a transition is
// the moment of arrival.
bool Travel::MoveToObject(std::string_view target) {
  SWorldDb* world = context_.worlds.GetCurrentWorld();
  const FoundObject found = world ? world->FindObjectByName(target) : FoundObject{};
  if (!found.instance) return false;
  // An object's coordinates count from its map's corner, while the player's square counts in the
  // window.
  const Point square =
      Point{found.instance->x, found.instance->y} + SquareWindow::CornerOf(found.map);
  if (!IsInWindow(square)) return false;

  const SMap* from = window_.GetMap();
  // This has to be settled before EnterAt, which changes the map in the window. It takes a move
  // from below ground to the surface and more than an hour since the world's position time: 60
  // minutes keep the weather, 61 do not.
  const bool weatherHasChanged =
      from && !from->IsSurface() && found.map->IsSurface() &&
      clock_.Now().MinutesSince(world->GetPositionTime()) > kMinutesOfLastingWeather;
  motion_.Halt();
  EnterAt(*world, *found.map, square);
  if (weatherHasChanged) weather_.Reroll();
  arrival_.SettleIn(found.map != from);
  arrival_.RunArriveEvents();
  return true;
}

bool Travel::MoveToPlace(const WorldPlace& place) {
  if (!place.world || !place.map || !IsInWindow(place.square)) return false;
  const bool mapChanges = place.map != window_.GetMap();
  motion_.Halt();
  // The mask wraps the facing into range, which works while kDirectionCount is a power of two. It
  // is set before EnterAt, so a direction stored on the square of arrival overrides it.
  position_.angle = (place.facing & (kDirectionCount - 1)) * kQuarterTurn;
  // The place may lie in another world, which must be current before its map is entered.
  // MoveToObject stays in the current one and needs no such step.
  context_.worlds.SetCurrentWorld(place.world);
  EnterAt(*place.world, *place.map, place.square);
  arrival_.SettleIn(mapChanges);
  return true;
}

void Travel::SetPositionEvent(Point onMap) {
  if (!IsInWindow(onMap)) return;
  Point square = onMap + SquareWindow::CornerOf(window_.GetMap());
  // If the window has no square at the point counted from the map's corner, the point is tried as
  // a window square. If that fails too, the player stays.
  if (!window_.GetSquare(square)) square = onMap;
  if (!window_.GetSquare(square)) return;
  motion_.Halt();
  position_.square = square;
  NoteSurfacePosition();
  arrival_.SettleIn(false);
}

// The square comes first, so that a monster which stands there is moved aside.
void Travel::EnterAt(SWorldDb& world, SMap& map, Point square) {
  position_.square = square;
  world.SetCurrentMap(&map);
  mapEntry_.EnterMap();
  TakeArrivalFacing();
}

// A teleport or a named position may hold a direction, counted from 1.
void Travel::TakeArrivalFacing() {
  const SMapSquare* square = window_.GetSquare(position_.square);
  if (!square || (!IsKind(square->objectType, ObjectKind::Teleport) &&
                  !IsKind(square->objectType, ObjectKind::Position))) {
    return;
  }
  // Zero means that no direction is stored, and the player keeps the angle he came with. Otherwise
  // 1 stands for direction 0, 2 for direction 1 and so on.
  if (const int stored = square->objectExtra & kArrivalDirectionMask; stored != 0) {
    position_.angle = FacingOfDirection((stored - 1) % kDirectionCount) * kQuarterTurn;
  }
}

void Travel::NoteSurfacePosition() {
  // Underground the world keeps the last surface square and its time, from which MoveToObject
  // judges how long the player was below.
  if (!window_.IsSurface()) return;
  window_.GetWorld()->SetPosition(*window_.GetMap(), position_.square, clock_.GetMinutes());
}
