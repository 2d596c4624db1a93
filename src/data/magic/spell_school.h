#pragma once

#include <cstdint>

#include "data/tables/character_ids.h"

enum class SpellSchool : uint8_t {
  None,
  Heal,
  Protection,
  Attack,
  Mind,
  Undead,
  Environment,
  MagicItems,  // Spells that only scrolls and wands cast; no skill governs them.
};
inline constexpr int kSpellSchoolCount = 7;  // Not counting None.
inline constexpr auto kAllSpellSchools = EnumeratorsFromOne<SpellSchool, kSpellSchoolCount>();

// How a spell reaches its target.
enum class SpellDelivery : uint8_t { None, Self, Touch, Projectile };
