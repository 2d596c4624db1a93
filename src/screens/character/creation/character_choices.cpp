/*
 * Keeps a new character's race, face and skills in agreement. SetRace and ApplyClass both end in
 * ApplyRaceToSkills, which reads the stored race, so the race has to be stored before the skills
 * are converted.
 */
#include "screens/character/creation/character_choices.h"

#include <algorithm>
#include <string>

#include "data/tables/char_class_table.h"
#include "data/tables/race_table.h"

namespace {

Skill ForRace(Skill skill, Race race) {
  if (skill != Skill::HealMagic && skill != Skill::UndeadMagic) return skill;
  return race == kUndeadRace ? Skill::UndeadMagic : Skill::HealMagic;
}

}  // namespace

void CharacterChoices::SetRace(Race race, std::string_view raceName) {
  character_.race = race;
  character_.faceName = RaceFaceName(race, raceName);
  ApplyRaceToSkills();
}

void CharacterChoices::ApplyClass(CharClass charClass) {
  const SCharClass* chosen = SCharClassTable::GetAt(charClass);
  if (!chosen) return;
  character_.majorSkills = chosen->skills;
  ApplyRaceToSkills();
}

void CharacterChoices::SetPrimarySkill(int slot, Skill skill) {
  MajorSkills& skills = character_.majorSkills;
  const Skill chosen = ForRace(skill, character_.race);
  // Copied before the array changes, so that the two slots swap. With Block in slot 2 and Repair
  // in slot 5, choosing Repair for slot 2 puts Block in slot 5.
  const Skill replaced = skills[slot];
  std::ranges::replace(skills, chosen, replaced);
  skills[slot] = chosen;
}

void CharacterChoices::ApplyRaceToSkills() {
  for (Skill& skill : character_.majorSkills) skill = ForRace(skill, character_.race);
}
