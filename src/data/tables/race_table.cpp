/*
 * Holds the built-in races, reads and writes their records, and derives the name of a race's face.
 */
#include "data/tables/race_table.h"

#include "core/text/text.h"

namespace {

constexpr uint8_t kRaceTag = 79;
constexpr int kVersionWithExtraText = 52;

}  // namespace

// The undead race ignores `raceName`. Otherwise the name is put in lower case, so "Rasvim" gives
// "bres_head00_racerasvim", and an empty name leaves the bare prefix.
std::string RaceFaceName(Race race, std::string_view raceName) {
  return "bres_head00_race" + TextToLower(race == kUndeadRace ? "undead" : raceName);
}

void SRace::Serialize(SStream& stream, int version) {
  stream.Tag(kRaceTag);
  stream.Name(name);
  stream.String(displayName);
  stream.String(abilityName);
  stream.String(description);
  if (version >= kVersionWithExtraText) stream.String(extraText);
}

void SRaceTable::Reset() {
  // GetAt goes by race number, so the order here must follow the Race enum, from Creature on.
  SetEntries({{
      {SName("base_creature"), "Creature"},
      {SName("base_rasvim"), "Rasvim"},
      {SName("base_etherim"), "Etherim"},
      {SName("base_seiry"), "Seiry"},
      {SName("base_derth"), "Derth"},
      {SName("base_nogur"), "Nogur"},
  }});
}

std::string_view SRaceTable::GetName(Race race) const {
  const SRace* entry = GetAt(race);
  return entry ? entry->GetName() : "";
}
