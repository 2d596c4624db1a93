/*
 * Carries the choices for a new character to SPlayer::StartNewGame.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/player/skill_set.h"
#include "data/tables/character_ids.h"

// Saved as its number in one byte, so the order must stay.
enum class Gender : uint8_t { Female, Male };

// What is chosen on the creation screen.
struct NewCharacter {
  std::string name;
  std::string faceName;
  Gender gender = Gender::Male;
  Race race = Race::Etherim;
  MajorSkills majorSkills = EnumeratorsFromOne<Skill, kPrimarySkillCount>();
};
