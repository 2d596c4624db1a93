#pragma once

#include <cstdint>

// The version in which worlds are written. Older ones can be read.
inline constexpr int kWorldVersion = 116;

// The byte that opens each table's section of a world database.
enum class SectionTag : uint8_t {
  Spells = 3,
  Quests = 8,
  Abilities = 10,
  Diseases = 12,
  PotionRecipes = 14,
  Globals = 16,
  ItemLooks = 18,
  ItemTypes = 20,
  ItemPictures = 22,
  MapObjectTypes = 25,
  MonsterBaseTypes = 28,
  MonsterTypes = 30,
  Talks = 36,
  Faces = 37,
  Scripts = 39,
  People = 43,
  SpellEffects = 48,
  Pictures = 53,
  FpsItems = 56,
  Anims = 59,
  SkyTypes = 66,
  Races = 78,
  Skills = 80,
  Attributes = 82,
};
