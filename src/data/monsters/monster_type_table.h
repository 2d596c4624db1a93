#pragma once

#include <string_view>

#include "data/monsters/monster_base_type.h"
#include "data/monsters/monster_type.h"
#include "data/tables/content_table.h"

// The monster types of the loaded worlds and the base types that they are built on.
class SMonsterTypeTable {
 public:
  ContentTable<SMonsterBaseType, SectionTag::MonsterBaseTypes> baseTypes;
  ContentTable<SMonsterType, SectionTag::MonsterTypes> monsterTypes;

  // "humanoids", "creatures" and "undeads". Empty for persons and for a number that is no kind.
  static std::string_view GetKindPluralName(MonsterKind kind);

  void Reset();
  // `itemTypes` is the index of the world that is read or written; the loot lists refer to it.
  [[nodiscard]] bool LoadFromWorld(WorldReader& world, ItemTypeIndex itemTypes);
  [[nodiscard]] bool WriteToWorld(WorldWriter& world, ItemTypeIndex itemTypes);

  // Once all worlds are loaded. Also gives each frame its base type's pictureFlag.
  void ResolvePictureIds(SResourceDir& resources);

  SMonsterBaseType* FindBaseType(std::string_view name) { return baseTypes.FindByName(name); }
  const SMonsterBaseType* FindBaseType(std::string_view name) const {
    return baseTypes.FindByName(name);
  }
  SMonsterType* FindMonsterType(std::string_view name) { return monsterTypes.FindByName(name); }
  const SMonsterType* FindMonsterType(std::string_view name) const {
    return monsterTypes.FindByName(name);
  }

  // On entering a map: ClearMarks, MarkUsed for each of its monsters, then the other two in this
  // order. Afterwards everything that a used base type names is resident.
  void ClearMarks();
  void ReleaseUnusedPictures(SResourceDir& resources);
  void LoadUsedPictures(SResourceDir& resources);
};
