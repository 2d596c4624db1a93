/*
 * Works out a monster's attributes and resistances from its type and the effects on it at the
 * moment of asking. Nothing is stored, so each answer already includes effects raised or removed
 * just before.
 */
#include "world/monsters/monster_stats.h"

#include <algorithm>

#include "data/content.h"
#include "world/map/map.h"

int MonsterStats::GetAttribute(Attribute attribute) const {
  const int change =
      map_.effects.HasEffect(monster_.id, content_.diseases, EffectKind::FortifyAttribute,
                             static_cast<uint8_t>(attribute));
  // However strong a weakening effect is, an attribute stays at 1 or more.
  return std::max(monster_.type->GetBaseAttribute(attribute) + change, 1);
}

int MonsterStats::GetIntelligencePercent() const {
  const int64_t power = int64_t{2} * GetAttribute(Attribute::Intelligence);
  const int bonus =
      PercentForm(map_.effects.HasEffect(monster_.id, content_.diseases, EffectKind::FortifyMagic));
  // Intelligence 30 with a bonus of 50 gives 60 + 30 = 90; intelligence 50 reaches the limit of
  // 100 without one.
  return static_cast<int>(std::clamp<int64_t>(power + power * bonus / 100, 0, 100));
}

int MonsterStats::Resistance(int base, EffectKind kind) const {
  // Only the sum is limited, so a surplus can make up for a weakness: 80 + 50 - 40 gives 90. Below
  // 0 the monster is vulnerable.
  return std::clamp(
      base + monster_.type->SumOwnEffects(kind) + map_.effects.SumPercent(monster_.id, kind), -100,
      100);
}

int MonsterStats::GetPoisonResistance() const {
  return Resistance(GetAttribute(Attribute::Endurance), EffectKind::ResistPoison);
}

int MonsterStats::GetParalysisResistance() const {
  // Intelligence counts double here but once against magic: 30 gives a base of 60.
  return Resistance(2 * GetAttribute(Attribute::Intelligence), EffectKind::ResistParalysis);
}

int MonsterStats::GetMagicResistance() const {
  return Resistance(GetAttribute(Attribute::Intelligence), EffectKind::ResistMagic);
}

int MonsterStats::GetDiseaseResistance() const {
  // For a monster, a spell against one disease helps against all.
  return Resistance(GetAttribute(Attribute::Endurance) / 2 +
                        map_.effects.SumPercent(monster_.id, EffectKind::ResistDisease),
                    EffectKind::ResistDiseases);
}

bool MonsterStats::IsMagicImmune() const {
  // Asks only for raised effects; an immunity among the type's own effects is not looked up here.
  return map_.effects.SumEffect(monster_.id, EffectKind::MagicImmunity) != 0;
}

SpellTarget MonsterStats::AsSpellTarget() const {
  return {monster_.type->kind, monster_.type->baseTypeName, monster_.hp, GetMagicResistance()};
}
