#include "data/monsters/monster_type_table.h"

#include <array>

#include "core/resources/resource_dir.h"

namespace {

// The effect texts speak of kinds in the plural only.
constexpr std::array<std::string_view, 4> kPluralKindNames = {"", "humanoids", "creatures",
                                                              "undeads"};

}  // namespace

std::string_view SMonsterTypeTable::GetKindPluralName(MonsterKind kind) {
  const auto number = static_cast<size_t>(kind);
  return kPluralKindNames[number < kPluralKindNames.size() ? number : 0];
}

void SMonsterTypeTable::Reset() {
  monsterTypes.Reset();
  baseTypes.Reset();
}

bool SMonsterTypeTable::LoadFromWorld(WorldReader& world, ItemTypeIndex itemTypes) {
  const bool ok = baseTypes.LoadFromWorld(world) && monsterTypes.LoadFromWorld(world, itemTypes);
  for (SMonsterType& type : monsterTypes) type.baseType = FindBaseType(type.baseTypeName);
  return ok;
}

bool SMonsterTypeTable::WriteToWorld(WorldWriter& world, ItemTypeIndex itemTypes) {
  return baseTypes.WriteToWorld(world) && monsterTypes.WriteToWorld(world, itemTypes);
}

void SMonsterTypeTable::ResolvePictureIds(SResourceDir& resources) {
  for (SMonsterBaseType& base : baseTypes) {
    base.pictureIds.clear();
    for (const std::string& picture : base.pictureNames) {
      const uint16_t id = resources.FindPictureIndex(picture);
      base.pictureIds.push_back(id);
      if (id != 0) resources.SetPictureFlag(id, base.pictureFlag);
    }
  }
  for (SMonsterType& type : monsterTypes) {
    type.paletteId = resources.FindPaletteIndex(type.paletteName);
    type.paralysedPaletteId =
        type.baseType ? resources.FindPaletteIndex(type.baseType->paralysedPalette) : 0;
  }
}

void SMonsterTypeTable::ClearMarks() {
  for (SMonsterBaseType& base : baseTypes) base.used = false;
}

void SMonsterTypeTable::ReleaseUnusedPictures(SResourceDir& resources) {
  for (SMonsterBaseType& base : baseTypes) {
    if (base.loaded && !base.used) base.ReleasePictures(resources);
  }
}

// Locks are not counted, so a base type that is already loaded may just have lost a picture or
// palette that it shares with a released one. Locking what is resident costs nothing.
void SMonsterTypeTable::LoadUsedPictures(SResourceDir& resources) {
  for (SMonsterBaseType& base : baseTypes) {
    if (base.used) base.LoadPictures(resources);
  }
}
