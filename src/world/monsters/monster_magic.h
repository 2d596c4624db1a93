#pragma once

#include <string_view>

#include "data/magic/effect_kind.h"
#include "world/monsters/monster_in_play.h"
#include "world/monsters/monster_stats.h"

struct EffectRaise;
struct SEffect;
struct SItem;
struct SSpell;

// What enchanted weapons, spells and passing time do to a monster, beyond plain damage.
class MonsterMagic : MonsterInPlay {
 public:
  explicit MonsterMagic(const MonsterInPlay& subject);

  void ApplyStrikeEffects(const SItem& weapon, int damage);
  void ApplySpell(const SSpell& spell, int level, bool noResist = false);
  // Poison hurts once, and the timed effects count down by `rounds`.
  void TickEffects(int rounds);

  void Dispel();
  void Calm();
  // Nothing happens for a disease that the worlds lack.
  void InfectDisease(std::string_view name);
  void CureDisease(std::string_view name);

 private:
  struct Casting;

  void ApplyStrikeEffect(const SEffect& effect, int damage);
  void ApplySpellEffect(const SEffect& effect, const Casting& casting);
  void ApplyLastingEffect(const SEffect& effect, const Casting& casting);
  void Restore(EffectKind kind, int amount);
  void Crush();
  void Drain(EffectKind kind, int amount);
  void Poison(int strength);
  void Paralyze(int turns);
  void CureParalysis();
  void TryInfect(std::string_view name);
  void RaiseEffect(const EffectRaise& raise);
  void RemoveEffects(EffectKind kind);

  MonsterStats stats_;
};
