/*
 * Turns map and monster pointers into names and an id, and back, so that a reference outlives the
 * objects. A monster is looked for only once its map is found.
 */
#include "world/database/map_by_name.h"

#include "world/database/world_db_set.h"

MapByName::MapByName(const SWorldDbSet& worlds, const SMap* map) {
  if (map == nullptr) return;
  for (const SWorldDb& world : worlds.Worlds()) {
    // Compares addresses, since another world may have a map of the same name.
    if (world.FindMapByName(map->name.GetText()) == map) {
      world_ = world.name;
      map_ = map->name.GetText();
      return;
    }
  }
}

SMap* MapByName::Find(const SWorldDbSet& worlds) const {
  if (map_.empty()) return nullptr;
  const SWorldDb* world = worlds.FindByName(world_);
  return world != nullptr ? world->FindMapByName(map_) : nullptr;
}

MonsterByName::MonsterByName(const SWorldDbSet& worlds, const SMap& map, const SMonster& monster)
    : map_(worlds, &map), id_(monster.id) {}

MonsterByName::Found MonsterByName::Find(const SWorldDbSet& worlds) const {
  SMap* map = map_.Find(worlds);
  return {map, map != nullptr ? map->FindMonsterById(id_) : nullptr};
}
