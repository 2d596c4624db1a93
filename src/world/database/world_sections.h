#pragma once

#include <cstdint>
#include <vector>

#include "data/content.h"
#include "world/database/world_index.h"
#include "world/map/map_header.h"
#include "world/objects/map_object_type_table.h"

// The layout of a world database behind its header, for reading and for writing alike: the
// resource directory, the two records of the world picture, the tables, and the list of maps.

// The record in front of the world picture.
void SerializePictureNote(SStream& stream);

// Goes through the tables in their order, and stops at the first that fails. `io` has
// Table(table, context...), Record(body) and Sounds().
template <class Io>
bool VisitTables(Io& io, int version, GameContent& content, SMapObjectTypeTable& objectTypes,
                 WorldIndex& index) {
  constexpr int kVersionWithEarlyIndex = 72;
  const bool early = version >= kVersionWithEarlyIndex;
  const auto indexes = [&](auto... tables) {
    return (io.Record([&](SStream& stream) { index.SerializeNames(stream, tables); }) && ...);
  };
  const auto plain = [&](auto&... tables) { return (io.Table(tables) && ...); };
  const auto monsterTypes = [&] {
    const ItemTypeIndex itemTypes = index.ItemTypes();
    return io.Table(content.monsterTypes, itemTypes);
  };

  using enum IndexTable;
  return plain(content.abilities, content.recipes, content.diseases, content.globals,
               content.itemTypes, objectTypes) &&
         (!early || indexes(ObjectTypes, ItemTypes, Palettes)) && monsterTypes() &&
         (!early || indexes(MonsterTypes)) && plain(content.talks, content.faces) &&
         io.Table(content.people, content.talks) &&
         plain(content.quests, content.pictures, content.skies, content.scripts) && io.Sounds() &&
         plain(content.spellEffects, content.spells, content.anims, content.races, content.skills,
               content.attributes) &&
         (early || indexes(ObjectTypes, ItemTypes, MonsterTypes, Palettes));
}

// The last record in the running order. It says where each map's own records lie.
struct MapList {
  struct Entry {
    uint16_t recordBase = 0;
    MapHeader header;
  };

  const SMapObjectType* defaultFloorType = nullptr;
  PaletteId defaultFloorPalette = 0;
  std::vector<Entry> maps;

  void Serialize(SStream& stream, int version, const WorldIndex& index);
};
