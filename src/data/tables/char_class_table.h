#pragma once

#include <array>
#include <string_view>

#include "data/tables/character_ids.h"

// A ready-made choice of primary skills for a new character.
struct SCharClass {
  std::string_view name;
  std::string_view displayName;
  std::array<Skill, kPrimarySkillCount> skills;  // In the order shown.
};

// The six classes. They are built in, and no world changes them.
class SCharClassTable {
 public:
  // Null, or empty, for a number that is no class.
  static const SCharClass* GetAt(CharClass charClass);
  static std::string_view GetDisplayName(CharClass charClass);
};
