#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/world_reader.h"
#include "world/map/square.h"

class SMapObjectTypeTable;
class SMonsterTypeTable;
class SResourceDir;
struct SMonsterType;

// The tags of a world's four index tables.
enum class IndexTable : uint8_t { ObjectTypes = 67, ItemTypes, MonsterTypes, Palettes };

// A world's maps refer to types and palettes by 16-bit numbers, counted from 1. The index lists the
// names behind these numbers, and so ties them to the tables of all loaded worlds.
class WorldIndex {
 public:
  // One table's names. After reading, Resolve looks them up; a name that is not found means none.
  void SerializeNames(SStream& stream, IndexTable table);
  void Resolve(const SMapObjectTypeTable& objectTypes, const SMonsterTypeTable& monsterTypes,
               const SResourceDir& resources);

  // For writing a world: lists what its maps and loot lists refer to. Listing twice does no harm.
  void Add(const SMapObjectType& type);
  void Add(const SMonsterType& type);
  void AddItemType(std::string_view name);
  // Answers the id to give this world's squares and maps; 0 for the empty name.
  PaletteId AddPalette(std::string_view name);

  // A reference as its number. Reading a number past the list gives none; writing something that is
  // not listed fails the stream.
  void Reference(SStream& stream, const SMapObjectType*& type) const;
  void Reference(SStream& stream, const SMonsterType*& type) const;
  void Reference(SStream& stream, PaletteId& palette) const;
  ItemTypeIndex ItemTypes() const { return itemTypeNames_; }

 private:
  std::vector<std::string>& NamesOf(IndexTable table);

  // Entry 0 of every list stands for none.
  std::vector<std::string> objectTypeNames_{""};
  std::vector<std::string> itemTypeNames_{""};
  std::vector<std::string> monsterTypeNames_{""};
  std::vector<std::string> paletteNames_{""};
  std::vector<const SMapObjectType*> objectTypes_{nullptr};
  std::vector<const SMonsterType*> monsterTypes_{nullptr};
  std::vector<PaletteId> palettes_{PaletteId{0}};
};
