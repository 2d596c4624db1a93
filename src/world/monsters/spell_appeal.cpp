/*
 * Rates how much a monster wants to cast a spell, by giving each effect of the spell a range of
 * values and rolling in it. RollSpellAppeal walks the effects and keeps the highest roll. AppealOf
 * picks the range from the effect's kind, from what already acts on the caster and from the
 * player's race, and leaves healing and cures to AppealOfHealing and AppealOfCure. Nothing is
 * stored between calls, but the world's random source moves on.
 */
#include "world/monsters/spell_appeal.h"

#include <algorithm>

#include "core/random/random.h"
#include "data/content.h"
#include "data/player/player.h"
#include "world/map/map.h"
#include "world/world_context.h"

namespace {

// A roll gives `least` and less than `spread` more.
struct Appeal {
  int least = 0;
  int spread = 0;
};

constexpr Appeal kUseless;
// The ranges overlap, so the better appeal wins often but not always: kFair rolls 13..38 and
// kStrong 26..78.
constexpr Appeal kFaint{3, 6};
constexpr Appeal kMild{10, 20};
constexpr Appeal kFair{13, 26};
constexpr Appeal kGood{16, 33};
constexpr Appeal kDisabling{20, 40};
constexpr Appeal kProtective{23, 46};
constexpr Appeal kStrong{26, 53};
constexpr Appeal kUrgent{30, 60};

Appeal OnlyIf(bool condition, Appeal appeal) { return condition ? appeal : kUseless; }

// The less hp is left, the higher the range, and below half a full heal ranks one step lower than
// a plain one. With maxHp 50 the limits are 12, 16 and 25, so at 15 hp a plain heal is kFair and a
// full one kMild.
Appeal AppealOfHealing(const SMonster& monster, bool full) {
  const int maxHp = monster.type->maxHp;
  if (monster.hp < maxHp / 4) return full ? kFair : kGood;
  if (monster.hp < maxHp / 3) return full ? kMild : kFair;
  if (monster.hp < maxHp / 2) return full ? kFaint : kMild;
  return kFaint;
}

Appeal AppealOfCure(const MonsterInPlay& caster, const SEffect& effect) {
  const MapEffects& effects = caster.map.effects;
  const uint8_t id = caster.monster.id;
  switch (effect.kind) {
    case EffectKind::CurePoison: return OnlyIf(effects.IsPoisoned(id), kUrgent);
    case EffectKind::CureParalysis: return OnlyIf(effects.IsParalyzed(id), kUrgent);
    case EffectKind::RemoveCurse: return OnlyIf(effects.IsCursed(id), kUrgent);
    case EffectKind::Dispel:
      return OnlyIf(effects.IsParalyzed(id) || effects.IsCursed(id), kUrgent);
    case EffectKind::CureDisease: {
      // The effect names its disease by text; a name that the content doesn't know makes the cure
      // useless.
      const SDisease* disease = caster.world.content.diseases.FindByName(effect.text);
      return OnlyIf(disease != nullptr && effects.HasDisease(id, *disease), kUrgent);
    }
    default: return kUseless;
  }
}

Appeal AppealOf(const MonsterInPlay& caster, const SSpell& spell, const SEffect& effect) {
  const bool undead = caster.monster.type->IsUndead();
  const bool present = caster.map.effects.SumEffect(caster.monster.id, effect.kind) != 0;
  switch (effect.kind) {
    case EffectKind::FortifySkill:
    case EffectKind::FortifyAttribute:
      return spell.delivery == SpellDelivery::Self ? OnlyIf(!present, kStrong) : kProtective;
    case EffectKind::RestoreHp:
    case EffectKind::RestoreUnholy:
      // The two sides are equal when an undead caster meets unholy healing, or a living one
      // ordinary healing.
      return OnlyIf(undead == (effect.kind == EffectKind::RestoreUnholy),
                    AppealOfHealing(caster.monster, false));
    case EffectKind::RestoreFullHp:
    case EffectKind::RestoreFullUnholy:
      return OnlyIf(undead == (effect.kind == EffectKind::RestoreFullUnholy),
                    AppealOfHealing(caster.monster, true));
    case EffectKind::FortifyAc: return present ? kStrong : kFair;
    case EffectKind::ResistPoison:
    case EffectKind::ResistParalysis:
    case EffectKind::ResistMagic:
    case EffectKind::ResistDiseases: return OnlyIf(!present, kProtective);
    case EffectKind::DamageType:
      return OnlyIf(
          static_cast<MonsterKind>(effect.index) ==
              (caster.world.player.IsUndeadRace() ? MonsterKind::Undead : MonsterKind::Humanoid),
          kStrong);
    case EffectKind::DamageAll:
    case EffectKind::Poison:
    case EffectKind::Curse:
    case EffectKind::DrainHp:
    case EffectKind::DrainSp:
    case EffectKind::InfectDisease:
    case EffectKind::Crush:
    case EffectKind::LevelDrops: return kStrong;
    case EffectKind::Paralyze: return kDisabling;
    default: return AppealOfCure(caster, effect);
  }
}

}  // namespace

int RollSpellAppeal(const MonsterInPlay& caster, const SSpell& spell) {
  int best = 0;
  for (const SEffect& effect : spell.effects) {
    const Appeal appeal = AppealOf(caster, spell, effect);
    // A useless effect still rolls, with a spread of 0, and has to come out as 0.
    best = std::max(best, appeal.least + caster.world.random.Next(appeal.spread));
  }
  return best;
}
