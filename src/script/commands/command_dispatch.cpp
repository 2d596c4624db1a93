/*
 * Routes one script command to the code that carries it out. The command table gives the group,
 * and a command of the Target group also needs its target resolved by name. Results travel back in
 * the call itself, whose changed flag decides whether the squares involved are queued for an
 * update.
 */
#include "script/commands/command_dispatch.h"

#include <optional>

#include "core/text/text.h"
#include "data/content.h"
#include "data/script/command_call.h"
#include "script/commands/command_table.h"
#include "script/commands/player_commands.h"
#include "script/commands/world_commands.h"
#include "script/language/token.h"
#include "script/roles/script_window.h"
#include "script/script_scope.h"
#include "world/database/world_db.h"
#include "world/monsters/monster_commands.h"
#include "world/objects/map_object_type.h"
#include "world/world_context.h"

namespace {

// Gives the answers of a monster that is dead or gone.
constexpr std::string_view kFallbackBaseType = "bres_cyclops";

void ExecOnObject(const ScriptScope& scope, SMap& map, SResourceEx& instance, CommandCall& call) {
  if (!scope.window.LocalSquare(map, {instance.x, instance.y})) {
    // Only the window knows an object's class, but the plain type can still change its state.
    SMapObjectType().ExecCommand({scope.world, map, instance, {}}, call);
    return;
  }
  WindowPlace place = scope.window.SquareOfObject(map, instance);
  const SMapObjectType plainType;
  const SMapObjectType* type = scope.window.TypeOfObject(map, instance);
  (type ? *type : plainType).ExecCommand({scope.world, map, instance, place.at}, call);
  if (!call.changed) return;
  scope.squareUpdates.QueueSquareUpdate(place);
  const bool showsOrHides = call.opcode == Opcode::SetVisible || call.opcode == Opcode::SetHidden;
  // A wall is queued once for each side, since showing or hiding it concerns more than the side it
  // was found on. For other kinds the one update above is enough.
  if (!showsOrHides || !IsKind(type, ObjectKind::Wall)) return;
  for (place.side = 0; place.side < kSideCount; ++place.side) {
    scope.squareUpdates.QueueSquareUpdate(place);
  }
}

void ExecOnMonster(const ScriptScope& scope, SMap& map, SResourceEx& instance, CommandCall& call) {
  SMonster* monster = map.FindMonsterOfObject(instance);
  if (!monster) {
    // The command still runs without a monster, on a type built for the occasion, so a script gets
    // an answer and not an error. Should the base type be missing from the content, the type keeps
    // its default values.
    SMonsterType fallback;
    if (SMonsterBaseType* base = scope.content.monsterTypes.FindBaseType(kFallbackBaseType)) {
      fallback.InitFromBaseType(*base);
    }
    ExecMonsterCommand({scope.world, map, &instance, nullptr, fallback}, call);
    return;
  }
  ExecMonsterCommand({scope.world, map, &instance, monster, *monster->type}, call);
  // Asked after the command, so the update goes to where the monster stands now. Without a place
  // in the window nothing is queued.
  const std::optional<WindowPlace> place = scope.PlaceOf(map, *monster);
  if (call.changed && place) scope.squareUpdates.QueueSquareUpdate(*place);
}

ScriptError ExecOnTarget(const ScriptScope& scope, std::string_view name, CommandCall& call) {
  const RunContext& context = scope.state.context;
  const bool isThis = CompareTextNoCase(name, kThisTargetName) == 0;
  // "This" is the player only if the script's context says so; otherwise it falls through to the
  // context's object below. Any other name is first compared with the player's, then looked up.
  if (isThis ? context.thisIsPlayer : CompareTextNoCase(name, kPlayerTargetName) == 0) {
    ExecPlayerCommand(scope.world.player, scope.moves, scope.jail, call);
    return ScriptError::None;
  }
  const FoundObject target =
      isThis ? FoundObject{context.map, context.object} : scope.FindObject(name);
  if (!target.instance) return ScriptError::NotAnObject;
  // An instance with neither flag is left alone, and that still counts as success.
  if (target.instance->Has(InstanceFlag::MapObject)) {
    ExecOnObject(scope, *target.map, *target.instance, call);
  } else if (target.instance->Has(InstanceFlag::Monster)) {
    ExecOnMonster(scope, *target.map, *target.instance, call);
  }
  return ScriptError::None;
}

}  // namespace

ScriptError DispatchCommand(const ScriptScope& scope, std::string_view targetName,
                            CommandCall& call) {
  // The name matters to the first case alone; the other groups ignore it and cannot fail.
  switch (GetScriptCommand(call.opcode).group) {
    case CommandGroup::Target: return ExecOnTarget(scope, targetName, call);
    case CommandGroup::Values: ExecValueCommand(scope, call); break;
    case CommandGroup::Clock: ExecClockCommand(scope, call); break;
    case CommandGroup::Event: ExecEventCommand(scope, call); break;
    case CommandGroup::Dialogue: ExecDialogueCommand(scope, call); break;
    case CommandGroup::Surroundings: ExecSurroundingsCommand(scope, call); break;
    case CommandGroup::Population: ExecPopulationCommand(scope, call); break;
  }
  return ScriptError::None;
}
