#pragma once

#include "data/magic/spell_school.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/picture_ids.h"

// The tab of a school's page, in the spellbook and in the list of spells.
constexpr ButtonId SchoolButton(SpellSchool school) {
  constexpr ButtonId kFirst{Pictures::kSchoolButtons};
  return kFirst + (static_cast<int>(school) - static_cast<int>(SpellSchool::Heal));
}
