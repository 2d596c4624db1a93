#pragma once

#include <string_view>

#include "data/player/new_character.h"

// The choices of the creation screen, and the rules that keep them sound: the six primary skills
// are distinct, and the undead have Undead Magic where the living have Heal Magic.
class CharacterChoices {
 public:
  const NewCharacter& Get() const { return character_; }

  void SetName(std::string_view name) { character_.name = name; }
  void SetGender(Gender gender) { character_.gender = gender; }
  void SetFaceName(std::string_view faceName) { character_.faceName = faceName; }
  // Also gives the race's own face, which is named after it.
  void SetRace(Race race, std::string_view raceName);
  void ApplyClass(CharClass charClass);
  // A slot that holds the skill already gets this slot's old one.
  void SetPrimarySkill(int slot, Skill skill);

 private:
  void ApplyRaceToSkills();

  NewCharacter character_{
      .name = "Player",
      .faceName = "bres_head00_raceetherim",
      .gender = Gender::Male,
      .race = Race::Etherim,
      .majorSkills = {Skill::LightWeapon, Skill::LightArmor, Skill::Block, Skill::HealMagic,
                      Skill::Mercantile, Skill::Repair},
  };
};
