/*
 * Turns an effect into the text that a player reads. SEffect::Describe first looks up the thing
 * that the effect names, then either builds a spell's text directly or fills the format that the
 * wording table holds for the kind and mode. The wording lists its parts in order, and FillPart
 * computes one argument for each. DescribeTraits joins several such texts into lines. The subject
 * is a view into the content's own records, so the content must stay unchanged while a description
 * is built.
 */
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "data/content.h"
#include "data/magic/effect.h"
#include "data/magic/effect_wording.h"

namespace {

// Nothing when the effect names something that does not exist.
using Subject = std::optional<std::string_view>;

// A missing record becomes nullopt, which ends the description. That differs from an empty text,
// which lets it go on.
template <class Record>
Subject TextOf(const Record* record, std::string Record::*text) {
  return record ? Subject(record->*text) : std::nullopt;
}

// Picks the member that holds the name, not the name itself, so that TextOf can check the record
// for null before it reads from it. Only abilities use the shorter names.
std::string SSkill::*SkillNameFor(DescriptionMode mode, NameLength names) {
  if (mode != DescriptionMode::Ability || names == NameLength::Full) return &SSkill::longName;
  return names == NameLength::Short ? &SSkill::mediumName : &SSkill::shortName;
}

Subject FindSubject(const SEffect& effect, const GameContent& content, DescriptionMode mode,
                    NameLength names) {
  using enum EffectKind;
  switch (effect.kind) {
    case FortifySkill:
      return TextOf(content.skills.GetAt(ToSkill(effect.index)), SkillNameFor(mode, names));
    case FortifyAttribute:
    case PermanentAttribute:
      return TextOf(content.attributes.GetAt(ToAttribute(effect.index)), &SAttribute::longName);
    case CureDisease:
    case ResistDisease:
    case InfectDisease:
      return TextOf(content.diseases.FindByName(effect.text), &SDisease::displayName);
    case CastSpell:
    case ResistSpell:
    case FortifySpell: return TextOf(content.spells.FindByName(effect.text), &SSpell::displayName);
    case DamageBase:
      return TextOf(content.monsterTypes.FindBaseType(effect.text), &SMonsterBaseType::pluralName);
    case DamageType: {
      const std::string_view monsters =
          SMonsterTypeTable::GetKindPluralName(static_cast<MonsterKind>(effect.index));
      // This lookup returns a text instead of a record, so an empty name is what marks an unknown
      // monster kind.
      return monsters.empty() ? std::nullopt : Subject(monsters);
    }
    // The other kinds name nothing. They need an empty subject here, since nullopt would make
    // Describe return no text for them.
    default: return "";
  }
}

FormatArgument Either(bool first, const char* firstText, const char* secondText) {
  return FormatArgument(first ? firstText : secondText);
}

FormatArgument FillPart(WordingPart part, const SEffect& effect, int level,
                        std::string_view subject, NameLength names) {
  // The Scaled parts use the amount at the given level, the others the base amount. With magnitude
  // 5, magnitudePerLevel 50 and level 7 the scaled amount is 5 + 350 / 100 = 8, as the division
  // drops the fraction.
  const int amount = effect.magnitude;
  const int scaled = effect.Scaled(level);
  switch (part) {
    case WordingPart::End: break;
    case WordingPart::Subject: return FormatArgument(subject);
    case WordingPart::Amount: return FormatArgument(amount);
    case WordingPart::AmountSize: return FormatArgument(std::abs(amount));
    case WordingPart::ScaledAmount: return FormatArgument(scaled);
    case WordingPart::ScaledSize: return FormatArgument(std::abs(scaled));
    // Percent always takes off the offset, so a stored 40 reads as -60. PointsOrPercent leaves 40
    // as it is and turns 150 into 50.
    case WordingPart::Percent: return FormatArgument(PercentOffset(amount));
    case WordingPart::PercentSize: return FormatArgument(std::abs(PercentOffset(amount)));
    case WordingPart::PointsOrPercent: return FormatArgument(PercentForm(amount));
    // Goes with PointsOrPercent and tests the same range: 150 gives 50 and a percent sign, 40
    // gives 40 and no sign.
    case WordingPart::PercentSign: return Either(IsStoredAsPercent(amount), "%", "");
    case WordingPart::Duration: return FormatArgument(effect.duration);
    case WordingPart::DurationUnit: return Either(effect.duration == 1, "turn", "turns");
    case WordingPart::ScaledDuration: return FormatArgument(effect.ScaledDuration(level));
    case WordingPart::ScaledDurationUnit:
      return Either(effect.ScaledDuration(level) == 1, "turn", "turns");
    case WordingPart::Verb: return Either(amount >= 0, "Fortifies", "Weakens");
    // Differs from Verb only for an amount of 0, which counts as weakening here.
    case WordingPart::StrictVerb: return Either(amount > 0, "Fortifies", "Weakens");
    case WordingPart::ScaledVerb: return Either(scaled >= 0, "Fortifies", "Weakens");
    case WordingPart::ArmorVerb: return Either(scaled >= 0, "Fortfies", "Weakens");
    case WordingPart::BurdenVerb: return Either(amount >= 0, "Lightens", "Burdens");
    case WordingPart::ScaledBurdenVerb: return Either(scaled >= 0, "Lightens", "Burdens");
    case WordingPart::PointsUnit: return Either(amount == 1, "pt", "pts");
    case WordingPart::ScaledPointsUnit: return Either(scaled == 1, "pt", "pts");
    case WordingPart::Resistance: return Either(names == NameLength::Full, "resistance", "res.");
    // Depends on the level alone: level 20 gives 60, whatever the effect's own numbers are.
    case WordingPart::StorageLimit: return FormatArgument(kStoragePerLevel * level);
  }
  return FormatArgument("");
}

std::string DescribeScroll(const SEffect& effect, const SSpell& spell, NameLength names) {
  const std::string& name = spell.displayName;
  if (!spell.IsSkillDependent()) return names == NameLength::Shortest ? name : "Casts " + name;
  // For CastSpell this field holds the skill of the cast, not a growth for each level.
  const int skill = effect.magnitudePerLevel;
  if (names == NameLength::Shortest) return FormatText("%s (sk: %u)", name, skill);
  if (names == NameLength::Short) return FormatText("Casts %s (skill: %u)", name, skill);
  return FormatText("Casts %s at skill level %u", name, skill);
}

std::string DescribeWand(const SEffect& effect, const SSpell& spell, int charges,
                         NameLength names) {
  const bool brief = names != NameLength::Full;
  std::string text = brief ? spell.displayName : "Casts " + spell.displayName;
  if (spell.IsSkillDependent()) {
    text += FormatText(brief ? " (skill: %u)" : " at skill level %u", effect.magnitudePerLevel);
  }
  const int most = effect.magnitude;
  // A wand's magnitude is its full number of charges. The marker kChargesNotGiven is replaced
  // before the comparisons below, so such a wand shows as full.
  const int left = charges == kChargesNotGiven ? most : charges;
  const char* unit = std::min(left, most) == 1 ? "charge" : "charges";
  // A full wand shows one number, a partly used one shows both: 3 charges of 10 give "(3 out of 10
  // charges)", or "(3/10 charges)" when brief.
  if (left >= most) return text + FormatText(" (%u %s)", left, unit);
  return text + FormatText(brief ? " (%u/%u %s)" : " (%u out of %u %s)", left, most, unit);
}

}  // namespace

std::string SEffect::Describe(const GameContent& content, DescriptionMode mode, int level,
                              NameLength names) const {
  const Subject subject = FindSubject(*this, content, mode, names);
  if (!subject) return "";
  if (kind == EffectKind::CastSpell) {
    // The lookup cannot fail here: FindSubject has just searched for the same text, and a missing
    // spell would have ended the method above.
    const SSpell& spell = *content.spells.FindByName(text);
    if (mode == DescriptionMode::Wand) return DescribeWand(*this, spell, level, names);
    if (mode == DescriptionMode::Scroll) return DescribeScroll(*this, spell, names);
    // A CastSpell effect that passes this line, such as an ability with full names, takes its text
    // from the wording table like other kinds.
    if (mode == DescriptionMode::Ability && names != NameLength::Full) return spell.displayName;
  }

  const EffectWording* wording = FindEffectWording(kind, mode);
  if (!wording) return "";
  std::vector<FormatArgument> arguments;
  for (const WordingPart part : wording->parts) {
    // The arguments must keep the order of the parts, because the format takes them by position.
    // An End part still adds an empty text.
    arguments.push_back(FillPart(part, *this, level, *subject, names));
  }
  std::string description = VPrintText(wording->format, arguments);
  if (wording->showsRadius && radius != 0) description += FormatText(", in %u radius", radius);
  return description;
}

std::string DescribeTraits(const GameContent& content, std::span<const SEffect> effects,
                           DescriptionMode mode, NameLength names) {
  std::string lines;
  for (const SEffect& effect : effects) {
    // Comparing addresses finds the first effect even when a later one has equal values. The
    // separator is added even if an effect's description is empty.
    if (&effect != &effects.front()) lines += '\r';
    // Level 0 leaves out the growth for each level, so only the base amounts show.
    lines += effect.Describe(content, mode, 0, names);
  }
  return ToNumberGlyphs(lines);
}
