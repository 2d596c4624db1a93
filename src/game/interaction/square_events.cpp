/*
 * Finds the one thing on a square that answers an event, and lets it react. A monster that reacts
 * goes before the object, and a fitting on a wall goes before the wall. The script engine's
 * context is set first; then the instance's script runs or, without one, the reaction of its type.
 * Redraws are queued and carried out at the end if the game is still on screen.
 */
#include "game/interaction/square_events.h"

#include <optional>

#include "data/monsters/monster_type.h"
#include "game/panel/target_boxes.h"
#include "game/screen_presence.h"
#include "game/window/square_window.h"
#include "game/window/view_builder.h"
#include "script/script_engine.h"
#include "world/map/map.h"
#include "world/monsters/monster_reactions.h"
#include "world/objects/map_object_type.h"

namespace {

// What answers an event: a monster, or else a map object of that type.
struct Responder {
  SResourceEx* instance = nullptr;
  SMonster* monster = nullptr;
  const SMapObjectType* type = nullptr;
  int side = WindowPlace::kWholeSquare;
};

bool Asks(const SquareEvent& event, SquareLayers layer) { return (event.layers & layer) != 0; }

std::optional<Responder> FindMonster(const SquareWindow& window, const SquareEvent& event) {
  // With both monster layers asked for, the monster in slot 1 is chosen if there is one. If it
  // then turns out to be hidden or lacks the trigger, slot 0 is not tried in its place, and the
  // search goes on to the object.
  SMonster* monster =
      Asks(event, kSecondMonsterLayer) ? window.GetMonsterInSlot(event.at, 1) : nullptr;
  if (!monster && Asks(event, kFirstMonsterLayer)) monster = window.GetMonsterInSlot(event.at, 0);
  if (!monster) return std::nullopt;

  SResourceEx* instance = window.GetObjectAt(event.at, monster->objectId);
  if (!IsShown(instance) || !HasTrigger(monster->type->triggerMask, event.trigger)) {
    return std::nullopt;
  }
  return Responder{.instance = instance, .monster = monster};
}

std::optional<Responder> FindFitting(const SquareWindow& window, const SquareEvent& event,
                                     const SMapSquare& square) {
  // Only walls have fittings, and the test for the whole square must come before the side is used
  // as an index.
  if (event.side == WindowPlace::kWholeSquare || !IsKind(square.objectType, ObjectKind::Wall)) {
    return std::nullopt;
  }
  const auto side = static_cast<size_t>(event.side);
  SResourceEx* instance = window.GetObjectAt(event.at, square.sideObjectId[side]);
  if (!square.sideType[side] || !IsShown(instance)) return std::nullopt;
  return Responder{.instance = instance, .type = square.sideType[side], .side = event.side};
}

// What is fixed to a wall hides that wall, even when it does not react itself.
std::optional<Responder> FindObject(const SquareWindow& window, const SquareEvent& event) {
  const SMapSquare* square = window.GetSquare(event.at);
  if (!square || !square->objectType) return std::nullopt;
  SResourceEx* instance = window.GetObjectAt(event.at, square->objectObjectId);
  if (!IsShown(instance)) return std::nullopt;

  const std::optional<Responder> fitting = FindFitting(window, event, *square);
  const Responder hit = fitting.value_or(Responder{instance, nullptr, square->objectType});
  // A fitting answers to the side layer, and anything else to the object layer. An event with
  // kObjectLayer alone that comes to a side with a fitting therefore finds nothing, not the wall
  // behind it.
  const bool reacts = Asks(event, fitting ? kSideLayer : kObjectLayer) &&
                      HasTrigger(hit.type->triggerMask, event.trigger);
  return reacts ? std::optional(hit) : std::nullopt;
}

// True when the square must be drawn anew.
bool RunOwnReaction(WorldContext& world, const SquareEvent& event, SMap& map, SMapSquare& square,
                    const Responder& responder) {
  if (responder.monster) {
    return MonsterReactions({world, map, *responder.monster}, responder.instance, square, event.at)
        .HandleEvent(event.trigger);
  }
  ObjectEvent objectEvent{world, event.trigger, map, responder.instance, &square, event.at};
  responder.type->HandleEvent(objectEvent);
  return objectEvent.changed;
}

}  // namespace

void SquareEvents::RunSquareEvents(const SquareEvent& event) {
  SMap* map = window_.GetMapOfSquare(event.at);
  SMapSquare* square = window_.GetSquare(event.at);
  if (!map || !square) return;
  std::optional<Responder> responder = FindMonster(window_, event);
  if (!responder) responder = FindObject(window_, event);
  if (!responder) return;

  SResourceEx* instance = responder->instance;
  // Copied out now, since the reaction may delete the monster, and the redraw below still needs
  // the place.
  const WindowPlace place{event.at, responder->side};
  if (responder->monster) {
    scripts_.SetContextFromObject(event.trigger, instance, *map, *responder->monster,
                                  OutputMode::Game);
  } else {
    scripts_.SetContext(event.trigger, instance, *map, square, responder->type, place,
                        OutputMode::Game);
  }

  // A script replaces the type's own reaction entirely, and no redraw is queued here on its
  // behalf.
  if (instance && !instance->scriptName.empty()) {
    scripts_.RunByName(instance->scriptName);
  } else if (RunOwnReaction(world_, event, *map, *square, *responder)) {
    builder_.QueueSquareUpdate(place);
  }
  targets_.MarkDirty();
  // Asked only after the reaction, which may itself have led to another screen.
  if (presence_.IsOnScreen()) builder_.ApplySquareUpdates();
}

bool SquareEvents::WouldObjectReact(const SquareEvent& event) const {
  // Searches in the same order as RunSquareEvents but runs nothing; a monster that would answer
  // first makes this false.
  return !FindMonster(window_, event) && FindObject(window_, event);
}
