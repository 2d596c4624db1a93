#include "game/travel/travel.h"

#include "core/text/text.h"
#include "data/player/player.h"
#include "game/actors/monster_rounds.h"
#include "game/actors/nearby_monsters.h"
#include "game/actors/walkers.h"
#include "game/combat/hands.h"
#include "game/dialogs/game_dialogs.h"
#include "game/events/event_queue.h"
#include "game/events/prompts.h"
#include "game/game_parts.h"
#include "game/interaction/square_events.h"
#include "game/motion/motion.h"
#include "game/panel/target_boxes.h"
#include "game/sound/ambience.h"
#include "game/time/game_clock.h"
#include "game/time/weather.h"
#include "game/travel/jail.h"
#include "game/window/exploration.h"
#include "game/window/map_entry.h"
#include "game/window/sky.h"
#include "game/window/square_window.h"
#include "game/window/window_area.h"
#include "ui/state.h"
#include "world/database/world_db_set.h"
#include "world/objects/map_object_type.h"

namespace {

constexpr int kWorldPrefixLength = 5;
// The weather is another when the player has been underground for longer.
constexpr int kMinutesOfLastingWeather = 60;
constexpr int kArrivalDirectionMask = 7;
constexpr int kShipHours = 1;

// Where the map's north-west corner lies in the window, while that map is current.
Point CornerOf(const SMap* map) {
  return map && map->IsSurface() ? Point{SquareWindow::kBorder, SquareWindow::kBorder} : Point{};
}

}  // namespace

void Travel::TeleportTo(std::string_view target, MoveMode mode) {
  if (mode == MoveMode::None) {
    MoveToObject(target);
    return;
  }
  game_.events.Queue([this, name = std::string(target), mode] { BeginTransition(name, mode); });
}

void Travel::MoveToPosition(const WorldPlace& place, MoveMode mode) {
  if (mode == MoveMode::None) {
    MoveToPlace(place);
    return;
  }
  game_.events.Queue([this, place, mode] {
    transition_.Begin(mode, [this, place] { return MoveToPlace(place); });
  });
}

void Travel::BeginTransition(std::string_view target, MoveMode mode) {
  transition_.Begin(mode, [this, name = std::string(target)] { return MoveToObject(name); });
}

bool Travel::MoveToObject(std::string_view target) {
  SWorldDb* world = game_.worlds.GetCurrentWorld();
  const FoundObject found = world ? world->FindObjectByName(target) : FoundObject{};
  if (!found.instance) return false;
  const Point square = Point{found.instance->x, found.instance->y} + CornerOf(found.map);
  if (!IsInWindow(square)) return false;

  const SMap* from = game_.window.GetMap();
  const bool weatherHasChanged =
      from && !from->IsSurface() && found.map->IsSurface() &&
      game_.clock.Now().MinutesSince(world->GetPositionTime()) > kMinutesOfLastingWeather;
  game_.motion.Halt();
  EnterAt(*world, *found.map, square);
  if (weatherHasChanged) game_.weather.Reroll();
  SettleIn(found.map != from);
  RunArriveEvents();
  return true;
}

bool Travel::MoveToPlace(const WorldPlace& place) {
  if (!place.world || !place.map || !IsInWindow(place.square)) return false;
  const bool mapChanges = place.map != game_.window.GetMap();
  game_.motion.Halt();
  game_.position.angle = (place.facing & (kDirectionCount - 1)) * kQuarterTurn;
  game_.worlds.SetCurrentWorld(place.world);
  EnterAt(*place.world, *place.map, place.square);
  SettleIn(mapChanges);
  return true;
}

void Travel::SetPositionEvent(Point onMap) {
  if (!IsInWindow(onMap)) return;
  Point square = onMap + CornerOf(game_.window.GetMap());
  if (!game_.window.GetSquare(square)) square = onMap;
  if (!game_.window.GetSquare(square)) return;
  game_.motion.Halt();
  game_.position.square = square;
  NoteSurfacePosition();
  SettleIn(false);
}

// The square comes first, so that a monster which stands there is moved aside.
void Travel::EnterAt(SWorldDb& world, SMap& map, Point square) {
  game_.position.square = square;
  world.SetCurrentMap(&map);
  EnterMap(game_);
  TakeArrivalFacing();
}

// A teleport or a named position may hold a direction, counted from 1.
void Travel::TakeArrivalFacing() {
  const SMapSquare* square = game_.window.GetSquare(game_.position.square);
  if (!square || (!IsKind(square->objectType, ObjectKind::Teleport) &&
                  !IsKind(square->objectType, ObjectKind::Position))) {
    return;
  }
  if (const int stored = square->objectExtra & kArrivalDirectionMask; stored != 0) {
    game_.position.angle = FacingOfDirection((stored - 1) % kDirectionCount) * kQuarterTurn;
  }
}

void Travel::SettleIn(bool mapChanged) {
  MarkExplored(game_.window, game_.position);
  game_.walkers.UpdateWalkers();
  game_.ambience.UpdateSounds();
  game_.rounds.EndFight();
  if (mapChanged) {
    game_.rounds.ClearMonsterList();
  } else {
    game_.rounds.UpdateActiveMonsters();
  }
  game_.targets.UpdateTargetText();
  EndParalysis();
  game_.nearby.UpdateMonstersAround();

  game_.screen.Invalidate();
  if (game_.presence.IsOnScreen()) game_.screen.Draw();
  game_.screen.ResetTimer();
}

void Travel::RunArriveEvents() {
  const Point here = game_.position.square;
  const SMapSquare* square = game_.window.GetSquare(here);
  if (square && game_.window.GetObjectAt(here, square->objectObjectId)) {
    RunSquareEvents(game_, {Trigger::Arrive, kObjectLayer, here});
  }
}

void Travel::EndParalysis() {
  if (!game_.player.IsParalyzed()) return;
  game_.events.QueueMessage("You're no longer paralyzed.");
  game_.player.RemoveEffectsOfKind(EffectKind::Paralyze);
  game_.hands.SetHandPictures();
}

void Travel::NoteSurfacePosition() {
  if (!game_.window.IsSurface()) return;
  game_.window.GetWorld()->SetPosition(*game_.window.GetMap(), game_.position.square,
                                       game_.clock.GetMinutes());
}

int Travel::GetPlayerX() const {
  return game_.position.square.x - CornerOf(game_.window.GetMap()).x;
}

int Travel::GetPlayerY() const {
  return game_.position.square.y - CornerOf(game_.window.GetMap()).y;
}

bool Travel::IsOfCurrentWorld(std::string_view target) const {
  const SWorldDb* world = game_.worlds.GetCurrentWorld();
  return world && CompareTextNoCaseN(target, world->GetKeyPrefix(), kWorldPrefixLength) == 0;
}

void Travel::QueueMove(std::string_view target, MoveMode mode) {
  if (!IsOfCurrentWorld(target)) return;
  game_.events.Queue([this, name = std::string(target), mode] { TeleportTo(name, mode); });
}

void Travel::QueueMoveQuestion(std::string_view target, std::string_view question, MoveMode mode,
                               bool stepBackOnNo) {
  if (!IsOfCurrentWorld(target)) return;
  game_.events.Queue([this, name = std::string(target), text = std::string(question), mode,
                      stepBackOnNo] { AskMoveQuestion(name, text, mode, stepBackOnNo); });
}

void Travel::AskMoveQuestion(const std::string& target, std::string_view question, MoveMode mode,
                             bool stepBackOnNo) {
  const auto onAnswer = [this, target, mode, stepBackOnNo](int answer) {
    if (answer != kAnswerYes) {
      if (stepBackOnNo) game_.motion.StepBack();
    } else if (mode == MoveMode::None) {
      MoveToObject(target);
    } else {
      BeginTransition(target, mode);
    }
  };
  game_.prompts.Ask(question, kAnswerYesNo, GameMode::MoveQuestion, onAnswer);
}

void Travel::QueueMoveToPos(int x, int y) {
  game_.events.Queue([this, x, y] { SetPositionEvent({x, y}); });
}

void Travel::QueueMoveBack() {
  game_.events.Queue([this] { game_.motion.StepBack(); });
}

void Travel::QueueTurn(int facing) {
  game_.events.Queue([this, facing] { game_.motion.TurnTo(facing); });
}

void Travel::QueueShipTravel(std::string_view target, std::string_view text) {
  game_.events.Queue([this, name = std::string(target), words = std::string(text)] {
    OpenShipTravel(name, words);
  });
}

void Travel::OpenShipTravel(std::string_view target, std::string_view text) {
  SDialogShipTravel& ship = game_.dialogs.shipTravel;
  ship.Open(text, target);
  // The passage silenced the place, and may not have led anywhere.
  game_.prompts.Show(ship, GameMode::ShipTravel, [this, &ship](int /*answer*/) {
    ship.Close();
    game_.ambience.UpdateSounds();
  });
  game_.clock.PassTime(kShipHours);
  game_.sky.SetUpSky();
}

void Travel::QueueJail(std::string_view jail) {
  game_.events.Queue([this, name = std::string(jail)] { game_.jail.SendToJail(name); });
}

bool Travel::IsJailed() const { return game_.jail.IsJailed(); }

void Travel::ClearJailed() { game_.jail.ClearJailed(); }
