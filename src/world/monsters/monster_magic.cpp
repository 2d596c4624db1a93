/*
 * Turns the effects of a weapon or a spell into changes of a monster's hit points, mood and timed
 * effects. Both ways in, ApplyStrikeEffects and ApplySpell, go through their list one effect at a
 * time, weigh each against the resistances from MonsterStats and end in the same small helpers.
 * Timed effects are kept in the map under the monster's id, not in the monster, and TickEffects
 * wears them down. Whatever starts or ends a paralysis must also refresh the sprite, since the
 * palette depends on it.
 */
#include "world/monsters/monster_magic.h"

#include <algorithm>
#include <array>

#include "data/content.h"
#include "data/player/percent_roll.h"
#include "data/player/player.h"
#include "world/map/map.h"
#include "world/monsters/monster_sprite.h"
#include "world/roles/monster_actions.h"
#include "world/world_context.h"

namespace {

// A weapon's ailment gains a point or a turn with so much damage.
constexpr int kDamagePerAilmentPoint = 5;
// A drain spell goes by the caster's level alone: level 10 drains 20 before resistance, whatever
// amount the effect names.
constexpr int kDrainPerLevel = 2;
// A crushing blow can kill from this share of the hit points down.
constexpr int kCrushablePercent = 25;
// At 20 percent of its hit points a monster resists with 60, at 5 percent with only 15.
constexpr int kCrushResistancePerPercent = 3;

// Poison and diseases are not among these and outlast a dispelling. Paralysis is missing too,
// because Dispel ends it through CureParalysis, which also refreshes the sprite.
constexpr std::array kDispelledKinds{
    EffectKind::FortifyAttribute, EffectKind::FortifyHp,     EffectKind::FortifyUnholy,
    EffectKind::FortifyMana,      EffectKind::FortifyAc,     EffectKind::ResistPoison,
    EffectKind::ResistParalysis,  EffectKind::ResistDisease, EffectKind::Feather,
    EffectKind::ResistMagic,      EffectKind::Curse,         EffectKind::ResistDiseases,
    EffectKind::ResistSpell,      EffectKind::FortifySpell,  EffectKind::FortifyMagic,
    EffectKind::FortifyMelee,     EffectKind::MagicImmunity, EffectKind::FortifyOutfit,
};

// What is left of an amount; nothing when the roll does not beat the resistance.
int RollPast(int resistance, int amount, SRandom& random) {
  // Resistance counts twice: first as the number to beat, then as the percentage taken off the
  // amount.
  return RollsAbove(random, resistance) ? ReduceByPercent(amount, resistance) : 0;
}

}  // namespace

// A spell as it meets the monster's magic resistance.
struct MonsterMagic::Casting {
  int level;
  int resistance;
  // Lifts the resistance only from what passes through Reduced. Poison, paralysis, drains,
  // diseases and calming still meet theirs.
  bool noResist;

  int Reduced(int amount) const { return noResist ? amount : ReduceByPercent(amount, resistance); }
  // The extra turn is added before any resistance is taken off.
  int FullTurns(const SEffect& effect) const { return effect.ScaledDuration(level) + 1; }
};

MonsterMagic::MonsterMagic(const MonsterInPlay& subject)
    : MonsterInPlay(subject), stats_(world.content, map, monster) {}

void MonsterMagic::ApplyStrikeEffects(const SItem& weapon, int damage) {
  const SEffectList* effects = weapon.GetEffects();
  // A script can make the damage negative, and an ailment of no turns would never end.
  if (effects == nullptr || damage < 0) return;
  for (const SEffect& effect : *effects) {
    if (effect.useClass == UseClass::OnStrike) ApplyStrikeEffect(effect, damage);
  }
}

void MonsterMagic::ApplyStrikeEffect(const SEffect& effect, int damage) {
  // The added 1 gives even the weakest blow an ailment: damage 4 makes 1 point, damage 12 makes 3.
  const int points = damage / kDamagePerAilmentPoint + 1;
  switch (effect.kind) {
    case EffectKind::Poison:
      return Poison(RollPast(stats_.GetPoisonResistance(), points, world.random));
    // A curse meets no resistance here, so its turns are at least 1.
    case EffectKind::Curse: return RaiseEffect({.kind = effect.kind, .turns = points});
    case EffectKind::Paralyze:
      return Paralyze(RollPast(stats_.GetParalysisResistance(), points, world.random));
    case EffectKind::DrainHp:
    case EffectKind::DrainSp:
      return Drain(effect.kind, RollPast(stats_.GetMagicResistance(), damage, world.random));
    case EffectKind::InfectDisease: return TryInfect(effect.text);
    default: return;
  }
}

void MonsterMagic::ApplySpell(const SSpell& spell, int level, bool noResist) {
  // Magic resistance is read once, so an effect of this spell that changes it does not alter how
  // the later effects are weighed.
  const Casting casting{level, stats_.GetMagicResistance(), noResist};
  // Also read once: a spell that dispels the immunity still has its other effects skipped, and one
  // that grants it still works to its end.
  const bool immune = stats_.IsMagicImmune();
  bool crushes = false;
  for (const SEffect& effect : spell.effects) {
    if (immune && effect.kind != EffectKind::Dispel) continue;
    if (effect.kind == EffectKind::Crush) crushes = true;
    ApplySpellEffect(effect, casting);
  }
  // Left until last, so that the hit points are judged after the spell's healing and harm,
  // wherever the crushing effect stands in the list.
  if (crushes) Crush();
}

void MonsterMagic::ApplySpellEffect(const SEffect& effect, const Casting& casting) {
  const int amount = effect.Scaled(casting.level);
  switch (effect.kind) {
    case EffectKind::RestoreHp:
    case EffectKind::RestoreFullHp:
    case EffectKind::RestoreUnholy:
    case EffectKind::RestoreFullUnholy: return Restore(effect.kind, casting.Reduced(amount));
    case EffectKind::CurePoison: return RemoveEffects(EffectKind::Poison);
    case EffectKind::CureParalysis: return CureParalysis();
    case EffectKind::CureDisease: return CureDisease(effect.text);
    case EffectKind::RemoveCurse: return RemoveEffects(EffectKind::Curse);
    case EffectKind::Dispel: return Dispel();
    // Unlike the magic resistance in `casting`, this is read anew for each effect and does feel
    // the earlier ones.
    case EffectKind::Poison: return Poison(ReduceByPercent(amount, stats_.GetPoisonResistance()));
    case EffectKind::Paralyze:
      return Paralyze(ReduceByPercent(casting.FullTurns(effect), stats_.GetParalysisResistance()));
    case EffectKind::DrainHp:
    case EffectKind::DrainSp:
      return Drain(effect.kind,
                   ReduceByPercent(SaturateTo<int>(int64_t{kDrainPerLevel} * casting.level),
                                   casting.resistance));
    case EffectKind::InfectDisease: return TryInfect(effect.text);
    case EffectKind::Calm:
      if (RollsAbove(world.random, casting.resistance)) Calm();
      return;
    case EffectKind::DetectMind:
      return world.creatureInfo.QueueCreatureInfo(map, monster, casting.level);
    default: return ApplyLastingEffect(effect, casting);
  }
}

void MonsterMagic::ApplyLastingEffect(const SEffect& effect, const Casting& casting) {
  // The duration meets the resistance first; if no turns are left, the effect is dropped, since
  // one without turns would have no end.
  EffectRaise raise{.kind = effect.kind, .turns = casting.Reduced(casting.FullTurns(effect))};
  if (raise.turns == 0) return;
  const int amount = effect.Scaled(casting.level);
  switch (effect.kind) {
    // The index tells which attribute is raised; MonsterStats::GetAttribute asks for it by the
    // same number.
    case EffectKind::FortifyAttribute: raise.param = effect.index; [[fallthrough]];
    case EffectKind::FortifyAc:
      raise.value = casting.Reduced(amount);
      if (raise.value != 0) RaiseEffect(raise);
      return;
    case EffectKind::ResistDisease: raise.name = effect.text; [[fallthrough]];
    case EffectKind::ResistPoison:
    case EffectKind::ResistParalysis:
    case EffectKind::ResistMagic:
    case EffectKind::ResistDiseases:
    case EffectKind::FortifyMagic:
    case EffectKind::FortifyMelee: {
      const int percent = casting.Reduced(PercentForm(amount));
      raise.value = StoredPercent(percent);
      // The test is on the percentage itself, not on its stored form.
      if (percent != 0) RaiseEffect(raise);
      return;
    }
    // Dispelling has to come first, because MagicImmunity is one of the dispelled kinds and would
    // be removed again.
    case EffectKind::MagicImmunity: Dispel(); [[fallthrough]];
    case EffectKind::Curse: return RaiseEffect(raise);
    default: return;
  }
}

// What heals the living hurts the undead, and the other way round.
void MonsterMagic::Restore(EffectKind kind, int amount) {
  const bool unholy = kind == EffectKind::RestoreUnholy || kind == EffectKind::RestoreFullUnholy;
  const bool heals = unholy == monster.type->IsUndead();
  if (kind == EffectKind::RestoreFullHp || kind == EffectKind::RestoreFullUnholy) {
    // The full kinds ignore the amount, and on the wrong sort of monster they leave 1 hit point
    // instead of killing.
    monster.SetHp(heals ? monster.type->maxHp : 1);
  } else if (amount != 0) {
    monster.AddHp(heals ? amount : -amount);
  }
}

void MonsterMagic::Crush() {
  const int percent = monster.HpPercent();
  // The weaker the monster, the likelier its end: at 10 percent the roll must beat 30, at 25
  // percent 75, and at 26 percent there is no roll.
  if (percent <= kCrushablePercent &&
      RollsAbove(world.random, kCrushResistancePerPercent * percent)) {
    monster.SetHp(0);
  }
}

// The player gains what is drained; the monster's own hit points are not touched here.
void MonsterMagic::Drain(EffectKind kind, int amount) {
  if (amount <= 0) return;
  if (kind == EffectKind::DrainHp) {
    world.player.ChangeHp(amount);
  } else {
    world.player.ChangeMana(amount);
  }
}

void MonsterMagic::Poison(int strength) {
  // Poison is given a strength but no turns, while the other ailments are given turns.
  if (strength != 0) RaiseEffect({.kind = EffectKind::Poison, .value = strength});
}

void MonsterMagic::Paralyze(int turns) {
  if (turns == 0) return;
  RaiseEffect({.kind = EffectKind::Paralyze, .turns = turns});
  // Must follow the raised effect, because RefreshSprite asks the map whether the monster is
  // paralysed.
  MonsterSprite({world, map, monster}).RefreshSprite();
}

void MonsterMagic::CureParalysis() {
  if (!map.effects.IsParalyzed(monster.id)) return;
  RemoveEffects(EffectKind::Paralyze);
  MonsterSprite({world, map, monster}).RefreshSprite();
}

void MonsterMagic::TickEffects(int rounds) {
  MonsterSprite sprite({world, map, monster});
  if (const int poison = map.effects.GetPoison(monster.id); poison != 0) {
    // Poison never kills: with 3 hit points left, a poison of 5 leaves 1. The loss is the same
    // however many rounds are counted down.
    monster.SetHp(std::max(monster.hp - poison, 1));
    monster.Flinch();
    sprite.ShowHitMark(poison, true);
  }
  // Comes after the poison, so the countdown cannot take away an effect before it has hurt this
  // time.
  if (map.effects.CountDown(monster.id, rounds)) sprite.RefreshSprite();
}

void MonsterMagic::Dispel() {
  CureParalysis();
  for (const EffectKind kind : kDispelledKinds) RemoveEffects(kind);
}

void MonsterMagic::Calm() {
  // An aggressive monster that has a part to play stays aggressive; only a script's SetPeaceful
  // gets past this.
  if (!monster.IsAggressive() || monster.HasPartToPlay()) return;
  monster.SetPeaceful();
  world.monsterActions.MarkViewChanged();
}

void MonsterMagic::TryInfect(std::string_view name) {
  // Scripts call InfectDisease directly, so the roll is kept out of it.
  if (RollsAbove(world.random, stats_.GetDiseaseResistance())) InfectDisease(name);
}

void MonsterMagic::InfectDisease(std::string_view name) {
  if (const SDisease* disease = world.content.diseases.FindByName(name)) {
    map.effects.AddDisease(monster.id, *disease);
  }
}

void MonsterMagic::CureDisease(std::string_view name) {
  if (const SDisease* disease = world.content.diseases.FindByName(name)) {
    map.effects.RemoveDisease(monster.id, *disease);
  }
}

void MonsterMagic::RaiseEffect(const EffectRaise& raise) {
  map.effects.RaiseEffect(monster.id, raise);
}

void MonsterMagic::RemoveEffects(EffectKind kind) {
  map.effects.RemoveEffectsOfKind(monster.id, kind);
}
