/*
 * Answers questions about the current time, map and world from the live game on each call, keeping
 * no copy that could grow old. Without a current map or world the answer is false or empty.
 */
#include "script/script_scope.h"

#include "script/roles/script_window.h"
#include "world/database/world_db_set.h"
#include "world/roles/window_view.h"
#include "world/roles/world_time.h"
#include "world/world_context.h"

GameTime ScriptScope::Now() const { return {world.time.GetMinutes()}; }

SMap* ScriptScope::CurrentMap() const { return world.window.GetCurrentMap(); }

bool ScriptScope::IsCurrentMap(std::string_view name) const {
  const SMap* map = CurrentMap();
  return map && map->name.EqualsText(name);
}

bool ScriptScope::IsCurrentWorld(std::string_view name) const {
  const SWorldDb* current = worlds.GetCurrentWorld();
  return current && current->name == name;
}

FoundObject ScriptScope::FindObject(std::string_view name) const {
  const SWorldDb* current = worlds.GetCurrentWorld();
  return current ? current->FindObjectByName(name) : FoundObject{};
}

std::optional<WindowPlace> ScriptScope::PlaceOf(const SMap& map, const SMonster& monster) const {
  // The monster's map square becomes a window square; side and storey keep their defaults, the
  // whole square on the ground.
  const std::optional<Point> at = window.LocalSquare(map, monster.GetSquare());
  if (!at) return std::nullopt;
  return WindowPlace{*at};
}
