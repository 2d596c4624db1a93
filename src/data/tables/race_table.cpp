#include "data/tables/race_table.h"

namespace {

constexpr uint8_t kRaceTag = 79;
constexpr int kVersionWithExtraText = 52;

}  // namespace

void SRace::Serialize(SStream& stream, int version) {
  stream.Tag(kRaceTag);
  stream.Name(name);
  stream.String(displayName);
  stream.String(abilityName);
  stream.String(description);
  if (version >= kVersionWithExtraText) stream.String(extraText);
}

void SRaceTable::Reset() {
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
