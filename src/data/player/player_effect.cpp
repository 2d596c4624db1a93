/*
 * Ties the effects that spells and items carry to the kinds that can stay on the player, and moves
 * one such effect to or from a saved game. A single table, indexed by PlayerEffectKind, holds the
 * name, the matching EffectKind and the totalling rule, and the lookups all read it. An effect
 * points at the record it came from, and a pointer means nothing in a save, so Serialize writes an
 * id from SaveNames and turns it back into a pointer on reading. Constant effects are refused on
 * reading, since they are worked out again from their cause.
 */
#include "data/player/player_effect.h"

#include <array>
#include <cstddef>

#include "core/stream/stream.h"
#include "data/save_names.h"

namespace {

struct KindFacts {
  std::string_view name;
  EffectKind from;
  TotalRule rule;
};

// In the order of PlayerEffectKind.
constexpr std::array<KindFacts, kPlayerEffectKindCount + 1> kKinds{{
    {"", EffectKind::None, TotalRule::Sum},
    {"Fortify skill", EffectKind::FortifySkill, TotalRule::SumOfParam},
    {"Fortify attribute", EffectKind::FortifyAttribute, TotalRule::SumOfParam},
    {"Fortify hp", EffectKind::FortifyHp, TotalRule::Sum},
    {"Fortify unholy", EffectKind::FortifyUnholy, TotalRule::Sum},
    {"Fortify mana", EffectKind::FortifyMana, TotalRule::Sum},
    {"Fortify ac", EffectKind::FortifyAc, TotalRule::Sum},
    {"Resist poison", EffectKind::ResistPoison, TotalRule::Percent},
    {"Resist paralysis", EffectKind::ResistParalysis, TotalRule::Percent},
    {"Resist disease", EffectKind::ResistDisease, TotalRule::PercentOfText},
    {"Feather", EffectKind::Feather, TotalRule::Sum},
    {"Resist magic", EffectKind::ResistMagic, TotalRule::Percent},
    {"Resist diseases", EffectKind::ResistDiseases, TotalRule::Percent},
    {"Resist spell", EffectKind::ResistSpell, TotalRule::PercentOfText},
    {"Fortify spell", EffectKind::FortifySpell, TotalRule::PercentOfText},
    {"Fortify magic", EffectKind::FortifyMagic, TotalRule::Percent},
    {"Fortify melee", EffectKind::FortifyMelee, TotalRule::Percent},
    {"Magic immunity", EffectKind::MagicImmunity, TotalRule::Presence},
    {"Detect secrets", EffectKind::DetectSecrets, TotalRule::Presence},
    {"Alcoholic", EffectKind::Alcoholic, TotalRule::Sum},
    {"Fortify outfit", EffectKind::FortifyOutfit, TotalRule::Sum},
    {"Paralysis", EffectKind::Paralyze, TotalRule::Presence},
    {"Curse", EffectKind::Curse, TotalRule::Presence},
    {"Poison", EffectKind::Poison, TotalRule::UnmarkedSum},
}};

// The kind's number is the row, with row 0 for None, so a kind added to the enum needs its row at
// the same place. The number is not checked here.
const KindFacts& FactsOf(PlayerEffectKind kind) { return kKinds[static_cast<size_t>(kind)]; }

// Only item types and spells have an id here. Any other source is written as 0.
uint16_t IdOfSource(const EffectSource& source, SaveNames& names) {
  if (const auto* type = std::get_if<const SItemType*>(&source)) return names.IdOf(*type);
  if (const auto* spell = std::get_if<const SSpell*>(&source)) return names.IdOf(*spell);
  return 0;
}

}  // namespace

PlayerEffectKind ToPlayerEffectKind(EffectKind kind) {
  for (const PlayerEffectKind playerKind : kAllPlayerEffectKinds) {
    // No EffectKind stands in two rows from 1 on, so the first match is the only one.
    if (FactsOf(playerKind).from == kind) return playerKind;
  }
  return PlayerEffectKind::None;
}

std::string_view GetPlayerEffectKindName(PlayerEffectKind kind) { return FactsOf(kind).name; }

TotalRule GetTotalRule(PlayerEffectKind kind) { return FactsOf(kind).rule; }

bool SPlayerEffect::IsConstant() const {
  return sourceType == EffectSourceType::WornItem || sourceType == EffectSourceType::Disease ||
         sourceType == EffectSourceType::Ability;
}

bool SPlayerEffect::Serialize(SStream& stream, SaveNames& names) {
  // The same calls serve both directions: when reading, the 0 is overwritten by the stream. Their
  // order and widths are the save format, so a change to either makes existing saves unreadable.
  uint16_t sourceId = stream.IsWriting() ? IdOfSource(source, names) : 0;
  stream.Value8(sourceType);
  stream.Value8(kind);
  stream.Value16(sourceId);
  stream.String(text);
  stream.Value16s(value);
  stream.Value8(turns);
  stream.Value8(param);
  if (stream.IsWriting()) return true;

  // The number comes from the save and would index the table: 23 is the last that passes, and 24
  // would reach past the end.
  if (kind == PlayerEffectKind::None || kind > kAllPlayerEffectKinds.back()) return false;
  const auto takeSource = [this](const auto* record) {
    source = record;
    return record != nullptr;
  };
  if (sourceType == EffectSourceType::Potion) return takeSource(names.ItemTypeFromId(sourceId));
  if (sourceType == EffectSourceType::Spell) return takeSource(names.SpellFromId(sourceId));
  // An ailment needs no record, so its id is ignored. All source types left over, the constant
  // ones among them, are refused.
  return sourceType == EffectSourceType::Ailment;
}
