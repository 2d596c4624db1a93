/*
 * Puts together the texts for spells and magic items, both of which list a spell's effects through
 * EffectLines.
 */
#include "screens/character/inventory/spell_texts.h"

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/content.h"
#include "data/player/player.h"

namespace {

// Each line begins with its own break, so the result can follow any text directly. Effects that
// describe themselves with nothing are left out.
std::string EffectLines(const SSpell& spell, int skill, const GameContent& content) {
  std::string lines;
  for (const SEffect& effect : spell.effects) {
    const std::string line = effect.Describe(content, DescriptionMode::Spell, skill);
    if (!line.empty()) lines += "\r- " + ToNumberGlyphs(line);
  }
  return lines;
}

}  // namespace

std::string DescribeSpell(const SSpell& spell, const SPlayer& player, const GameContent& content) {
  const int skill = player.GetSkill(spell.GetSchoolSkill());
  return spell.description + EffectLines(spell, skill, content) +
         ToNumberGlyphs(FormatText("\rCosts %u sp", spell.GetCostAt(skill)));
}

std::string DescribeMagicItem(const SItem& item, const GameContent& content) {
  const SEffectList* effects = item.GetEffects();
  if (!effects) return {};
  std::string text =
      ToNumberGlyphs(effects->Describe(content, item.type->GetDescriptionMode(), item.value)) +
      '\r';
  // The first effect names the spell in its text, and its magnitudePerLevel takes the place of the
  // player's skill: 5 there describes the spell at skill 5.
  const SEffect* cast = effects->GetFirst();
  if (const SSpell* spell = cast ? content.spells.FindByName(cast->text) : nullptr) {
    text += EffectLines(*spell, cast->magnitudePerLevel, content);
  }
  return text;
}
