#pragma once

#include <cstdint>

#include "world/map/map.h"

// Remembers a monster across frames and scripts, during which it may die or leave its map. The map
// itself outlives the handle: the maps last as long as their worlds are loaded, and a change of
// map only shows others in the window. Before a load frees the worlds, the game screen's reset
// drops every list that keeps handles (the walkers, the round and the actions); at the end of the
// run the screens go first. What waits among the events keeps a `MonsterByName` instead.
class MonsterHandle {
 public:
  MonsterHandle() = default;
  MonsterHandle(SMap& map, const SMonster& monster)
      : map_(&map), monster_(&monster), id_(monster.id) {}

  // Null once it is gone.
  SMonster* Find() const {
    SMonster* found = map_ != nullptr ? map_->FindMonsterById(id_) : nullptr;
    return found == monster_ ? found : nullptr;
  }
  bool Is(const SMonster& monster) const { return &monster == monster_ && monster.id == id_; }
  SMap& Map() const { return *map_; }

 private:
  SMap* map_ = nullptr;
  const SMonster* monster_ = nullptr;  // Only ever compared.
  uint8_t id_ = 0;
};
