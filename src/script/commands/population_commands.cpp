/*
 * Creates and removes monsters and changes the mood of those around the player. The two mood
 * commands act at once and report the outcome, while the others need a current map and a known
 * monster type. Creating turns a position, a direction or an object's place into one square and
 * ends in CreateMonster; removing gathers the matching monsters and then takes them away. Both
 * show the change through UpdateSquareOf, which works only while the monster still has its place.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "data/content.h"
#include "data/script/command_call.h"
#include "data/script/move_mode.h"
#include "script/commands/world_commands.h"
#include "script/roles/player_moves.h"
#include "script/roles/script_window.h"
#include "script/script_scope.h"
#include "world/database/world_db.h"
#include "world/roles/map_placement.h"
#include "world/roles/monster_actions.h"
#include "world/world_context.h"

namespace {

// Ordered north, east, south, west, but looked up by facing, which runs north, west, south, east.
// Scripts rely on "west" and "east" being exchanged.
constexpr std::array<Point, 4> kStepByFacing = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

void UpdateSquareOf(const ScriptScope& scope, SMap& map, const SMonster& monster) {
  if (const std::optional<WindowPlace> place = scope.PlaceOf(map, monster)) {
    scope.squareUpdates.QueueSquareUpdate(*place);
    scope.world.monsterActions.MarkViewChanged();
  }
}

void CreateMonster(const ScriptScope& scope, const SMonsterType& type, SMap& map, Point at) {
  // Scripts can name any square, and a direction can lead over the edge: x = 2 with a step of -5
  // gives -3. Such a request ends before a monster is made.
  if (!Rect{0, 0, map.GetSize(), map.GetSize()}.Contains(at)) return;
  SMonster* monster = map.SummonMonster(type, at);
  // Outside the window it is placed when the player comes near.
  if (!monster || !scope.PlaceOf(map, *monster)) return;
  MapPlacement& placement = scope.world.placement;
  // When placing fails, the entry just summoned is taken out again, or the map would keep a
  // monster that stands on no square.
  if (!placement.PlaceSectionMonster(map, *monster, at)) return map.RemoveEntry(monster->id);
  // The slot is drawn only after placing has succeeded, so a failed attempt uses none up.
  monster->viewSlot = placement.NextMonsterSlot();
  scope.monsterLoading.LoadMonsterType(type);
  UpdateSquareOf(scope, map, *monster);
}

Point SquareFromPlayer(const ScriptScope& scope, std::string_view direction, int distance) {
  // Any longer way ends off the map as well.
  distance = std::clamp(distance, -kWindowSize, kWindowSize);
  // The parsed direction serves directly as an index and must therefore lie between 0 and 3.
  const Point step = kStepByFacing[ParseDirection(direction)];
  // From (10, 10), the step {1, 0} and distance 3 give (13, 10); distance -3 goes the other way,
  // to (7, 10).
  return {scope.moves.GetPlayerX() + step.x * distance,
          scope.moves.GetPlayerY() + step.y * distance};
}

void RemoveMonsters(const ScriptScope& scope, const SMonsterType& type, SMap& map) {
  // Gathered first, because RemoveEntry would change the collection while the loop walks it. The
  // pointers must stay valid while other entries are removed.
  std::vector<SMonster*> doomed;
  for (SMonster& monster : map.Monsters()) {
    if (monster.type == &type) doomed.push_back(&monster);
  }
  for (SMonster* monster : doomed) {
    // The order matters: the square is found through the monster, and its id is still read in the
    // last step, so the entry itself goes last.
    UpdateSquareOf(scope, map, *monster);
    scope.world.placement.RemoveMonsterFromSquare(map, *monster);
    map.RemoveEntry(monster->id);
  }
}

void ExecForMonsterType(const ScriptScope& scope, const CommandCall& call) {
  SMap* map = scope.CurrentMap();
  const SMonsterType* type = scope.content.monsterTypes.FindMonsterType(call.Text(0));
  // Checked ahead of every case, so CreateMonsterObj too does nothing without a current map,
  // although it then uses the map on which the object was found.
  if (!map || !type) return;
  switch (call.opcode) {
    case Opcode::RemoveMonsterTypes: return RemoveMonsters(scope, *type, *map);
    case Opcode::CreateMonsterPos:
      return CreateMonster(scope, *type, *map, {call.Number(1), call.Number(2)});
    case Opcode::CreateMonsterDir:
      return CreateMonster(scope, *type, *map,
                           SquareFromPlayer(scope, call.Text(1), call.Number(2)));
    case Opcode::CreateMonsterObj:
      if (const FoundObject found = scope.FindObject(call.Text(1)); found.instance) {
        CreateMonster(scope, *type, *found.map, {found.instance->x, found.instance->y});
      }
      return;
    default: return;
  }
}

}  // namespace

void ExecPopulationCommand(const ScriptScope& scope, CommandCall& call) {
  const auto report = [&](int changed, std::string_view success, std::string_view failure) {
    // `changed` is compared with 0 alone: one monster is enough for the success text.
    scope.messages.ShowMessage(changed > 0 ? success : failure, MessageStyle::Emphasised);
  };
  switch (call.opcode) {
    case Opcode::AttractMonsters:
      return report(scope.moods.SetMoodAround(call.Number(0), true),
                    "You have attracted some monsters.",
                    "You have failed to attract any monsters.");
    case Opcode::CalmMonsters:
      return report(scope.moods.SetMoodAround(call.Number(0), false),
                    "You have calmed some monsters down.",
                    "You have failed to calm any monsters down.");
    default: return ExecForMonsterType(scope, call);
  }
}
