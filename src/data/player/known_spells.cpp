/*
 * Keeps a list of spell pointers for each school, filed by the spell's own school. Learn and
 * Forget work on that one list, and saving writes ids in place of the pointers.
 */
#include "data/player/known_spells.h"

#include <algorithm>

#include "data/magic/spell.h"
#include "data/player/player_format.h"
#include "data/save_names.h"

bool KnownSpells::Knows(const SSpell& spell) const {
  // Spells are compared by address, so `spell` must be the very object that was learnt, not a
  // copy.
  return std::ranges::count(OfSchool(spell.school), &spell) != 0;
}

bool KnownSpells::KnowsAny() const {
  return std::ranges::any_of(kAllSpellSchools, [this](SpellSchool school) {
    return school != SpellSchool::MagicItems && !OfSchool(school).empty();
  });
}

bool KnownSpells::Learn(const SSpell& spell) {
  if (Knows(spell)) return false;
  schools_[static_cast<size_t>(spell.school)].push_back(&spell);
  return true;
}

bool KnownSpells::Forget(const SSpell& spell) {
  return std::erase(schools_[static_cast<size_t>(spell.school)], &spell) != 0;
}

void KnownSpells::Serialize(SStream& stream, SaveNames& names) {
  stream.Tag(PlayerTag::Spells);
  for (const SpellSchool school : kAllSpellSchools) {
    std::vector<uint16_t> ids;
    if (stream.IsWriting()) {
      for (const SSpell* spell : OfSchool(school)) ids.push_back(names.IdOf(spell));
    }
    stream.List16(ids, [&](uint16_t& id) { stream.Value16(id); });
    if (stream.IsWriting()) continue;
    for (const uint16_t id : ids) {
      // Learn files the spell under its present school, whichever list the id came from, and skips
      // one already known.
      if (const SSpell* spell = names.SpellFromId(id)) Learn(*spell);
    }
  }
}
