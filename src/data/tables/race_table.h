#pragma once

#include <string>
#include <string_view>

#include "core/names/name.h"
#include "data/tables/character_ids.h"
#include "data/tables/fixed_table.h"

struct SRace {
  SName name;
  std::string displayName;
  std::string abilityName;  // The SAbility that every member of the race has.
  std::string description;
  std::string extraText;  // Stored, but no rule reads it.

  std::string_view GetName() const { return displayName; }
  void Serialize(SStream& stream, int version);
};

// The race's own face is named after it, or for the undead after what they are.
std::string RaceFaceName(Race race, std::string_view raceName);

// The races. They are built in; a world gives them their abilities and descriptions.
class SRaceTable : public FixedTable<SRace, Race::Creature, kRaceCount, SectionTag::Races> {
 public:
  SRaceTable() { Reset(); }
  // Brings back the built-in entries.
  void Reset();

  // The display name; empty for a number that is no race.
  std::string_view GetName(Race race) const;
  // The face that a new character of the race is given, whichever the gender.
  std::string GetFaceName(Race race) const { return RaceFaceName(race, GetName(race)); }
};
