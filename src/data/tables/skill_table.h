#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/names/name.h"
#include "data/tables/character_ids.h"
#include "data/tables/fixed_table.h"

struct SSkill {
  SName name;
  std::string longName;
  std::string mediumName;
  std::string shortName;
  std::string description;
  Attribute attribute = Attribute::Strength;  // Limits how far the skill can be trained.
  uint8_t spareByte = 10;                     // Stored, but no rule reads it.

  void Serialize(SStream& stream, int version);
};

// The twenty skills. They are built in; a world may rename and describe them.
class SSkillTable : public FixedTable<SSkill, Skill::Block, kSkillCount, SectionTag::Skills> {
 public:
  SSkillTable() { Reset(); }
  // Brings back the built-in entries.
  void Reset();

  // The long name; empty for a number that is no skill.
  std::string_view GetName(Skill skill) const;
  // The name for narrow places, which is the entry's mediumName.
  std::string_view GetShortName(Skill skill) const;
  // By script name, or by long name in any case. None when nothing matches.
  Skill IndexByName(std::string_view text) const;

  // The list price of training a skill that stands at this value.
  static int Interpolate(int skillValue);
};
