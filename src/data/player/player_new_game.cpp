// How a new character starts.

#include "core/random/random.h"
#include "data/content.h"
#include "data/player/player.h"
#include "data/player/starting_kit.h"

namespace {

// Sets up a new character in one pass: identity, race ability, kits, money, full health and mana,
// then skills. The order matters, since later steps read what earlier ones have put into the
// player.
constexpr int kLeastMajorSkill = 15;
constexpr int kLeastMinorSkill = 10;
constexpr int kSkillSpread = 5;

}  // namespace

void SPlayer::StartNewGame(const NewCharacter& character) {
  state_.race = character.race;
  state_.name = character.name;
  state_.faceName = character.faceName;
  state_.gender = character.gender;
  if (const SRace* race = content_.races.GetAt(character.race)) GainAbility(race->abilityName);

  // The kit is given only the player, so the race must already be set.
  GiveRaceKit(*this);
  GiveProvisions(*this, content_.itemTypes, random_);
  // Assigned, not added, so it replaces any money held before.
  state_.money = GetRaceStart(character.race).money;
  // Read after the race's ability and kit, so that whatever they add to the maxima is counted.
  state_.hp.Set(GetMaxHp());
  state_.mana.Set(GetMaxMana());

  SkillSet& skills = state_.skills;
  skills.SetMajorSkills(character.majorSkills);
  for (const Skill skill : skills.GetMajorSkills()) {
    skills.SetBase(skill, kLeastMajorSkill + random_.Next(kSkillSpread));
  }
  // The major skills are chosen and have their bases by now, and the minor ones are still to be
  // rolled.
  GiveClassKit(*this);
  for (const Skill skill : skills.GetMinorSkills()) {
    skills.SetBase(skill, kLeastMinorSkill + random_.Next(kSkillSpread));
  }
}

std::string_view SPlayer::GetStartTime() const { return GetRaceStart(state_.race).time; }

std::string_view SPlayer::GetStartPlace() const { return GetRaceStart(state_.race).place; }
