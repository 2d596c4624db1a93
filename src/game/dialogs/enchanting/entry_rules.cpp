/*
 * Holds the limits for each kind of enchantment and lists what it can be aimed at. EntryRule::Of
 * finds the rule of a kind, whose Shown and Stored convert between the magnitude in an entry and
 * the number on the screen. The rule's TargetKind is what ListTargets takes to build the choices.
 */
#include "game/dialogs/enchanting/entry_rules.h"

#include <algorithm>
#include <array>

#include "data/content.h"

namespace {

using enum EffectKind;

constexpr bool kPercent = true;

// The kinds that are missing here have neither target nor value.
constexpr auto kRules = std::to_array<EntryRule>({
    {FortifySkill, TargetKind::Skill, 50},
    {FortifyAttribute, TargetKind::Attribute, 20},
    {FortifyHp, TargetKind::None, 100},
    {FortifyUnholy, TargetKind::None, 100},
    {FortifyMana, TargetKind::None, 100},
    {Feather, TargetKind::None, 100},
    {FortifyOutfit, TargetKind::None, 100},
    {FortifyAc, TargetKind::None, 10},
    {ResistPoison, TargetKind::None, 100, kPercent},
    {ResistParalysis, TargetKind::None, 100, kPercent},
    {ResistMagic, TargetKind::None, 100, kPercent},
    {ResistDiseases, TargetKind::None, 100, kPercent},
    {FortifyMagic, TargetKind::None, 100, kPercent},
    {FortifyMelee, TargetKind::None, 100, kPercent},
    {ResistDisease, TargetKind::Disease, 100, kPercent},
    {DamageBase, TargetKind::MonsterBase, 50},
    {DamageType, TargetKind::MonsterKind, 50},
    {DamageAll, TargetKind::None, 50},
    {InfectDisease, TargetKind::Disease},
});

// Makes a target known by its number; its name stays empty. Named does the opposite and leaves the
// index at 0, so the TargetKind has to tell which of the two counts.
template <class Enum>
EnchantTarget Numbered(std::string_view caption, Enum number) {
  return {.caption = std::string(caption), .index = static_cast<int>(number)};
}

template <class Record>
EnchantTarget Named(const Record& record) {
  return {.caption = record.displayName, .name = record.name.GetText()};
}

}  // namespace

EntryRule EntryRule::Of(EffectKind kind) {
  // A kind without a row gets a rule with no target and a maximum of 1, which makes IsAdjustable
  // false. InfectDisease has a row but no maximum, so it offers a target and no value.
  const auto* rule = std::ranges::find(kRules, kind, &EntryRule::kind);
  return rule != kRules.end() ? *rule : EntryRule{kind};
}

int EntryRule::Shown(int magnitude) const {
  // PercentForm is applied whatever the kind, since the magnitude may have been stored for another
  // one. The clamp follows: 80 becomes 10 for FortifyAc, and 0 becomes 1.
  return std::clamp(PercentForm(magnitude), kMinimum, maximum);
}

int16_t EntryRule::Stored(int shown) const {
  // The shown number is expected to lie within the rule's range already, as nothing is clamped
  // here. The maxima in the table reach 100 at most, so a plain number fits the 16 bits.
  return static_cast<int16_t>(isPercent ? StoredPercent(shown) : shown);
}

std::vector<EnchantTarget> ListTargets(TargetKind kind, const GameContent& content) {
  std::vector<EnchantTarget> targets;
  // Each TargetKind has its own case and there is no default, so a new kind without one would
  // yield an empty list.
  switch (kind) {
    case TargetKind::None: break;
    case TargetKind::Skill:
      for (const Skill skill : kAllSkills) {
        targets.push_back(Numbered(content.skills.GetName(skill), skill));
      }
      break;
    case TargetKind::Attribute:
      for (const Attribute attribute : kAllAttributes) {
        targets.push_back(Numbered(content.attributes.GetName(attribute), attribute));
      }
      break;
    case TargetKind::Disease:
      for (const SDisease& disease : content.diseases) targets.push_back(Named(disease));
      break;
    case TargetKind::MonsterBase:
      for (const SMonsterBaseType& base : content.monsterTypes.baseTypes) {
        if (base.kind != MonsterKind::Person) targets.push_back(Named(base));
      }
      break;
    // The three captions are fixed here instead of coming from the content. Person is not offered,
    // just as bases of that kind are skipped above.
    case TargetKind::MonsterKind:
      return {Numbered("Humanoids", MonsterKind::Humanoid),
              Numbered("Creatures", MonsterKind::Creature),
              Numbered("Undeads", MonsterKind::Undead)};
  }
  return targets;
}
