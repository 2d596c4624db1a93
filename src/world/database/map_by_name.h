#pragma once

#include <cstdint>
#include <string>

class SMap;
class SWorldDbSet;
struct SMonster;

// A map, kept by the names of its world and of itself for as long as something waits to use it:
// by then a game may have been loaded and the worlds opened anew. Each use looks it up again.
class MapByName {
 public:
  MapByName() = default;
  // Empty for no map, or for one that is in none of the worlds.
  MapByName(const SWorldDbSet& worlds, const SMap* map);

  // Null for none, and once it is gone.
  SMap* Find(const SWorldDbSet& worlds) const;

 private:
  std::string world_;
  std::string map_;
};

// A monster, kept by its map and its id there.
class MonsterByName {
 public:
  struct Found {
    SMap* map = nullptr;
    SMonster* monster = nullptr;  // Null once it has died or left the map.
  };

  MonsterByName() = default;
  MonsterByName(const SWorldDbSet& worlds, const SMap& map, const SMonster& monster);

  Found Find(const SWorldDbSet& worlds) const;

 private:
  MapByName map_;
  uint8_t id_ = 0;
};
