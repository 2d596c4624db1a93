// The player's attributes and skills.

#include <algorithm>
#include <cstdlib>

#include "data/content.h"
#include "data/player/player.h"

namespace {

// Drink makes bold and clumsy, and more so once it has gone to the head.
int GetAlcoholShift(Attribute attribute, int alcohol, bool drunk) {
  constexpr int kTipsyDivisor = 10;
  constexpr int kDrunkGainDivisor = 8;
  constexpr int kDrunkLossDivisor = 5;
  // The added 1 makes even a trace of alcohol count, as the division rounds down. At level 40
  // Strength and Endurance gain 5 while tipsy and 6 when drunk; the other attributes lose 5 and
  // then 9.
  if (attribute == Attribute::Strength || attribute == Attribute::Endurance) {
    return alcohol / (drunk ? kDrunkGainDivisor : kTipsyDivisor) + 1;
  }
  return -(alcohol / (drunk ? kDrunkLossDivisor : kTipsyDivisor) + 1);
}

Stat Fortified(int base, EffectTotal bonus) {
  return {.value = base + bonus.value, .base = base, .modified = bonus.counted};
}

}  // namespace

// Base and effects without alcohol. IsDrunk needs this form: GetAttributeParts asks IsDrunk, so
// going back through it would never end.
Stat SPlayer::GetFortifiedAttribute(Attribute attribute) const {
  return Fortified(
      state_.attributes.GetBase(attribute),
      state_.effects.GetTotal(PlayerEffectKind::FortifyAttribute, static_cast<int>(attribute)));
}

Stat SPlayer::GetAttributeParts(Attribute attribute) const {
  if (!IsValid(attribute)) return {};
  Stat stat = GetFortifiedAttribute(attribute);
  if (const int alcohol = GetAlcoholLevel(); alcohol != 0) {
    stat.value += GetAlcoholShift(attribute, alcohol, IsDrunk());
    stat.modified = true;
  }
  // The floor comes last, after effects and drink: 5 with a shift of -9 gives 1, not -4. A valid
  // attribute is therefore never below 1.
  stat.value = std::max(stat.value, 1);
  return stat;
}

bool SPlayer::IsDrunk() const {
  // With an Endurance of 20 the player is still tipsy at level 40 and drunk at 41. The floor of 1
  // keeps the limit at 2 or more.
  return GetAlcoholLevel() > 2 * std::max(GetFortifiedAttribute(Attribute::Endurance).value, 1);
}

int SPlayer::GetAttributeByName(std::string_view name) const {
  return GetAttribute(content_.attributes.IndexByName(name));
}

void SPlayer::ChangeAttribute(Attribute attribute, int delta, Report report) {
  if (!IsValid(attribute)) return;
  // The message tells the change that was really made, which Change returns, and there is none
  // when nothing moved.
  const int change = state_.attributes.Change(attribute, delta);
  if (change == 0) return;
  links_.Say(report, "Your %s has been %s by %d.", content_.attributes.GetName(attribute),
             ChangeWord(change), std::abs(change));
}

void SPlayer::ChangeAttributeByName(std::string_view name, int delta, Report report) {
  ChangeAttribute(content_.attributes.IndexByName(name), delta, report);
}

void SPlayer::SpendAttributePoint(Attribute attribute) {
  if (IsValid(attribute)) state_.attributes.SpendPoint(attribute);
}

void SPlayer::RefundAttributePoint(Attribute attribute) {
  if (IsValid(attribute)) state_.attributes.RefundPoint(attribute);
}

Stat SPlayer::GetSkillParts(Skill skill) const {
  if (!CanHaveSkill(skill)) return {};
  return Fortified(
      state_.skills.GetBase(skill),
      state_.effects.GetTotal(PlayerEffectKind::FortifySkill, static_cast<int>(skill)));
}

int SPlayer::GetSkillByName(std::string_view name) const {
  return GetSkill(content_.skills.IndexByName(name));
}

// Takes names separated by commas, with no spaces trimmed. On a tie the earlier name wins, and the
// result is empty when no skill is above 0.
std::string_view SPlayer::GetHighestSkillName(std::string_view list) const {
  std::string_view bestName;
  int bestValue = 0;
  for (size_t start = 0; start < list.size();) {
    // At the last name find returns npos, which min cuts to the list's length; start then passes
    // the end and the loop stops. In "a,bc" the names are at 0 to 1 and 2 to 4, and start ends at
    // 5.
    const size_t end = std::min(list.find(',', start), list.size());
    const Skill skill = content_.skills.IndexByName(list.substr(start, end - start));
    if (const int value = GetSkill(skill); value > bestValue) {
      bestValue = value;
      // The view is of the content's own name, so it doesn't depend on the caller's list.
      bestName = content_.skills.GetAt(skill)->name;
    }
    start = end + 1;
  }
  return bestName;
}

void SPlayer::ChangeSkill(Skill skill, int delta, Report report) {
  if (!CanHaveSkill(skill)) return;
  state_.skills.Change(skill, delta);
  // Widened first because the lowest int has no positive counterpart in an int.
  links_.Say(report, "Your %s skill has been %s by %d.", content_.skills.GetName(skill),
             ChangeWord(delta), std::abs(int64_t{delta}));
}

void SPlayer::ChangeSkillByName(std::string_view name, int delta, Report report) {
  ChangeSkill(content_.skills.IndexByName(name), delta, report);
}

bool SPlayer::CanTrainSkill(Skill skill) const {
  if (!CanHaveSkill(skill)) return false;
  const Attribute governing = content_.skills.GetAt(skill)->attribute;
  // Both sides are bases, so neither effects nor drink move the limit. With a governing attribute
  // of 20 a skill can be trained at 39 but not at 40.
  return IsValid(governing) &&
         state_.skills.GetBase(skill) < 2 * state_.attributes.GetBase(governing);
}

int SPlayer::UseTrainingPoint(Skill skill) {
  if (!CanHaveSkill(skill)) return 0;
  state_.skills.SpendPoints(skill);
  // Read after the points are spent, so this is the cost as it stands from then on. A skill that
  // the player can't have returns 0.
  return state_.skills.GetTrainingCost(skill);
}

void SPlayer::RefundTrainingPoint(Skill skill) {
  if (CanHaveSkill(skill)) state_.skills.RefundPoints(skill);
}

void SPlayer::CountSkillUse(Skill skill) {
  if (CanHaveSkill(skill)) state_.skills.CountUse(skill);
}
