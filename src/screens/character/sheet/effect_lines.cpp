/*
 * Turns active effects into lines of text, each made of an amount, a number of rounds and a source
 * in brackets. DescribeActiveEffect joins these pieces, and DescribeActiveEffects does so for the
 * effects of one kind that pass a filter. No state is kept between calls.
 */
#include "screens/character/sheet/effect_lines.h"

#include <string_view>
#include <variant>

#include "core/text/format.h"
#include "data/content.h"

namespace {

std::string_view OrUnknown(std::string_view name, std::string_view unknown) {
  return name.empty() ? unknown : name;
}

// A null record gives an empty name, which OrUnknown can then replace. The view borrows from the
// record and must not outlive it.
template <typename Record>
std::string_view NameOf(const Record* record) {
  return record ? std::string_view(record->displayName) : std::string_view();
}

// Gives std::visit in Source an answer for an effect whose variant holds no record.
std::string_view NameOf(std::monostate /*noSource*/) { return {}; }

std::string Amount(const SPlayerEffect& effect, const GameContent& content) {
  using enum PlayerEffectKind;
  const int percent = PercentForm(effect.value);
  // `param` holds the skill or attribute as a number, while `text` names the disease or spell to
  // look up. The sign comes from %+d: a FortifySkill of 5 reads "+5" and the skill's name.
  switch (effect.kind) {
    case FortifySkill:
      return FormatText("%+d %s", effect.value,
                        OrUnknown(content.skills.GetName(ToSkill(effect.param)), "unknown skill"));
    case FortifyAttribute:
      return FormatText(
          "%+d %s", effect.value,
          OrUnknown(content.attributes.GetName(ToAttribute(effect.param)), "unknown attribute"));
    case ResistPoison:
    case ResistParalysis:
    case ResistMagic:
    case ResistDiseases:
    case FortifyMagic:
    case FortifyMelee: return FormatText("%+d%%", percent);
    case ResistDisease:
      return FormatText(
          "%+d%% %s", percent,
          OrUnknown(NameOf(content.diseases.FindByName(effect.text)), "unknown disease"));
    case ResistSpell:
    case FortifySpell:
      return FormatText("%+d%% %s", percent,
                        OrUnknown(NameOf(content.spells.FindByName(effect.text)), "unknown spell"));
    case MagicImmunity: return "Immunity";
    case DetectSecrets: return "Detect secrets";
    case Alcoholic: return FormatText("%u%%", percent);
    case Paralysis: return "Paralysis";
    case Curse: return "Curse";
    case Poison: return FormatText("-%u hp/turn", effect.value);
    default: return FormatText("%+d", effect.value);
  }
}

std::string Duration(const SPlayerEffect& effect) {
  // The comma belongs to this piece, so an empty answer leaves none behind: 1 turn gives ", 1
  // round", 3 give ", 3 rounds", and a constant effect gives nothing whatever its turns.
  if (effect.turns == 0 || effect.IsConstant()) return {};
  return FormatText(", %u round%s", effect.turns, effect.turns == 1 ? "" : "s");
}

std::string Source(const SPlayerEffect& effect) {
  const std::string_view name =
      std::visit([](auto record) { return NameOf(record); }, effect.source);
  switch (effect.sourceType) {
    case EffectSourceType::WornItem: return FormatText("(%s)", name);
    case EffectSourceType::Potion: return FormatText("(%s potion)", name);
    case EffectSourceType::Spell: return FormatText("(%s spell)", name);
    case EffectSourceType::Disease: return FormatText("(%s disease)", name);
    case EffectSourceType::Ability: return FormatText("(%s ability)", name);
    default: return {};
  }
}

bool Passes(const SPlayerEffect& effect, EffectFilter filter) {
  // With Dynamic the right side is false, so an effect passes when IsConstant is false too; with
  // Constant both have to be true.
  return filter == EffectFilter::All || effect.IsConstant() == (filter == EffectFilter::Constant);
}

}  // namespace

std::string DescribeActiveEffect(const SPlayerEffect& effect, const GameContent& content) {
  return Amount(effect, content) + Duration(effect) + ", " + Source(effect);
}

std::string DescribeActiveEffects(const ActiveEffects& effects, PlayerEffectKind kind,
                                  EffectFilter filter, const GameContent& content) {
  std::string lines;
  for (const SPlayerEffect& effect : effects.GetAll(kind)) {
    // Every line ends in '\r', the last one too, so an empty result means that no effect passed.
    if (Passes(effect, filter)) lines += DescribeActiveEffect(effect, content) + '\r';
  }
  return lines;
}
