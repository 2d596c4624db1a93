#pragma once

#include "data/magic/effect_kind.h"
#include "data/tables/character_ids.h"

class SMap;
struct GameContent;
struct SMonster;
struct SpellTarget;

// A monster's values as they are now: those of its type, changed by the effects that act on it.
class MonsterStats {
 public:
  MonsterStats(const GameContent& content, const SMap& map, const SMonster& monster)
      : content_(content), map_(map), monster_(monster) {}

  // At least 1.
  int GetAttribute(Attribute attribute) const;
  // The skill that it casts with, 0..100.
  int GetIntelligencePercent() const;

  // In percent, -100..100.
  int GetPoisonResistance() const;
  int GetParalysisResistance() const;
  int GetMagicResistance() const;
  int GetDiseaseResistance() const;
  bool IsMagicImmune() const;

  // For SSpell::GetDamage.
  SpellTarget AsSpellTarget() const;

 private:
  int Resistance(int base, EffectKind kind) const;

  const GameContent& content_;
  const SMap& map_;
  const SMonster& monster_;
};
