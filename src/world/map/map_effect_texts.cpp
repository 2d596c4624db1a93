/*
 * Turns the effects and diseases that act on one monster into lines of text. DescribeEffects goes
 * through the monster's entries in their stored order and appends what Describe makes of each.
 * Describe settles diseases first, then looks the kind up in a table of fixed wordings, and leaves
 * to a switch the kinds whose words depend on the entry's own parameter or name. An entry without
 * wording gives an empty string and so leaves no line.
 */
#include <array>

#include "core/text/format.h"
#include "data/content.h"
#include "world/map/map_effects.h"

namespace {

// An effect that reads "+5 hp (3 rounds)" or "+20% magic (3 rounds)".
struct AmountLine {
  EffectKind kind;
  bool percent;
  std::string_view subject;
};

constexpr std::array<AmountLine, 13> kAmountLines{{
    {EffectKind::FortifyHp, false, "hp"},
    {EffectKind::FortifyUnholy, false, "unholy hp"},
    {EffectKind::FortifyMana, false, "mana"},
    {EffectKind::FortifyAc, false, "ac"},
    {EffectKind::Feather, false, "feather"},
    {EffectKind::FortifyOutfit, false, "outfit"},
    {EffectKind::ResistPoison, true, "poison resistance"},
    {EffectKind::ResistParalysis, true, "paralysis resistance"},
    {EffectKind::ResistNormalWeapons, true, "normal weapon resistance"},
    {EffectKind::ResistMagic, true, "magic resistance"},
    {EffectKind::ResistDiseases, true, "diseases resistance"},
    {EffectKind::FortifyMagic, true, "magic"},
    {EffectKind::FortifyMelee, true, "melee"},
}};

// The sign is always written: value 5 with 3 turns gives "+5 hp (3 rounds)", and -5 gives "-5 hp
// (3 rounds)".
std::string DescribeAmount(const SMapEffect& entry, bool percent, std::string_view subject) {
  return FormatText(percent ? "%+d%% %s (%u %s)\r" : "%+d %s (%u %s)\r",
                    percent ? PercentForm(entry.value) : entry.value, subject, entry.turns,
                    entry.turns == 1 ? "round" : "rounds");
}

std::string DescribeCondition(const SMapEffect& entry, std::string_view condition) {
  return FormatText("%s, %u %s\r", condition, entry.turns, entry.turns == 1 ? "turn" : "turns");
}

std::string Describe(const SMapEffect& entry, const GameContent& content) {
  // Looked up before the source is known, because a magic ResistDisease entry also names its
  // disease here.
  const SDisease* disease = content.diseases.FindByName(entry.name);
  // Must come before the look-up by kind: AddDisease leaves the kind of a disease's entry at None.
  if (entry.source == MapEffectSource::Disease) {
    return disease != nullptr ? FormatText("%s disease\r", disease->displayName) : "";
  }
  for (const AmountLine& line : kAmountLines) {
    if (line.kind == entry.kind) return DescribeAmount(entry, line.percent, line.subject);
  }
  switch (entry.kind) {
    case EffectKind::FortifySkill:
      return DescribeAmount(entry, false, content.skills.GetName(ToSkill(entry.param)));
    case EffectKind::FortifyAttribute:
      return DescribeAmount(entry, false, content.attributes.GetName(ToAttribute(entry.param)));
    case EffectKind::ResistDisease:
      if (disease == nullptr) return "";
      return DescribeAmount(entry, true, disease->displayName + " resistance");
    case EffectKind::Poison: return FormatText("Poisoned, %u hp\r", entry.value);
    case EffectKind::Curse: return DescribeCondition(entry, "Cursed");
    case EffectKind::Paralyze: return DescribeCondition(entry, "Paralyzed");
    case EffectKind::MagicImmunity: return DescribeCondition(entry, "Magic immunity");
    case EffectKind::LevelDrops: return "Level drop\r";
    default: return "";
  }
}

}  // namespace

// A monster without a set and one whose set has run empty both read "none". Otherwise the text
// opens with a "\r", even when no entry adds a line.
std::string MapEffects::DescribeEffects(uint8_t id, const GameContent& content) const {
  const std::vector<SMapEffect>& entries = EntriesOf(id);
  if (entries.empty()) return "none\r";
  std::string text = "\r";
  for (const SMapEffect& entry : entries) text += Describe(entry, content);
  return text;
}
