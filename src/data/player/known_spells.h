#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "data/magic/spell_school.h"

class SaveNames;
class SStream;
struct SSpell;

// The spells that the player knows, by school and in the order in which they were learnt.
class KnownSpells {
 public:
  std::span<const SSpell* const> OfSchool(SpellSchool school) const {
    return schools_[static_cast<size_t>(school)];
  }
  bool Knows(const SSpell& spell) const;
  // The spells of magic items do not count.
  bool KnowsAny() const;

  // Both answer whether anything changed.
  bool Learn(const SSpell& spell);
  bool Forget(const SSpell& spell);

  // Reading drops the spells that the worlds no longer have.
  void Serialize(SStream& stream, SaveNames& names);

 private:
  std::array<std::vector<const SSpell*>, kSpellSchoolCount + 1> schools_;
};
