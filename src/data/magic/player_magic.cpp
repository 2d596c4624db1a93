// Where the records of magic act on the player.

#include "data/magic/ability.h"
#include "data/magic/disease.h"
#include "data/magic/effect_list.h"
#include "data/magic/spell.h"
#include "data/player/player.h"

namespace {

void AddConstantEffect(SPlayer& player, EffectSourceType sourceType, EffectSource source,
                       const SEffect& effect) {
  player.AddEffect(sourceType, source, effect.magnitude, 0, effect.kind, effect.index, effect.text);
}

}  // namespace

void SEffectList::ApplyToPlayer(SPlayer& player, const SItemType& source) const {
  for (const SEffect& effect : effects) {
    // Effects of other use classes are passed over here and leave the player unchanged.
    if (effect.useClass == UseClass::Constant) {
      AddConstantEffect(player, EffectSourceType::WornItem, &source, effect);
    }
  }
}

void SDisease::Apply(SPlayer& player) const {
  // No use class is checked, so each effect of a disease counts as constant, whatever its record
  // says.
  for (const SEffect& effect : effects) {
    AddConstantEffect(player, EffectSourceType::Disease, this, effect);
  }
}

void SAbility::Apply(SPlayer& player) const {
  for (const SEffect& effect : effects) {
    // Here the effect's text names a spell to learn, so the player gains the spell itself and no
    // lasting effect with the ability as its source.
    if (effect.kind == EffectKind::CastSpell) {
      player.LearnSpell(effect.text, Report::No);
    } else {
      AddConstantEffect(player, EffectSourceType::Ability, this, effect);
    }
  }
}

int SSpell::GetCost(const SPlayer& player) const {
  // The school picks the skill, and that skill serves as the level by which the cost is scaled.
  return GetCostAt(player.GetSkill(GetSchoolSkill()));
}
