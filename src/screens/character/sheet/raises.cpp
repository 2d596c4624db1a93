/*
 * Holds the rules for spending attribute and skill points, and the list of raises that can still
 * be undone. Raise checks the rules, changes the player at once and notes what it did; Undo
 * refunds what was noted, and Commit only forgets it.
 */
#include "screens/character/sheet/raises.h"

#include "core/text/format.h"
#include "data/content.h"
#include "data/player/player.h"

namespace {

// The highest base that may still be raised, so a skill at 99 can go up once more and one at 100
// cannot.
constexpr int kHighestRaisableSkill = 99;

}  // namespace

bool HasRaiseFor(const SPlayer& player, Attribute attribute) {
  const AttributeSet& attributes = player.GetAttributes();
  return attributes.GetPoints() > 0 && attributes.GetRaises(attribute) > 0;
}

bool HasRaiseFor(const SPlayer& player, Skill skill) {
  const SkillSet& skills = player.GetSkills();
  // The price differs by skill: with 1 point left, a skill that costs 2 has no raise.
  return skill != player.GetBarredSkill() && skills.GetPoints() >= skills.GetTrainingCost(skill) &&
         skills.GetRaises(skill) > 0 && skills.GetBase(skill) <= kHighestRaisableSkill;
}

std::string ExplainSkillLimit(Skill skill, const GameContent& content) {
  return FormatText(
      "You can't improve this skill.\rThe %s skill's base value cannot be higher than the double "
      "of its governing attribute's base value (%s).",
      content.skills.GetName(skill),
      content.attributes.GetName(content.skills.GetAt(skill)->attribute));
}

bool PendingRaises::Raise(Attribute attribute) {
  if (!HasRaiseFor(player_, attribute)) return false;
  player_.SpendAttributePoint(attribute);
  // One entry for each point, so two raises of Strength are refunded as two.
  attributes_.push_back(attribute);
  return true;
}

bool PendingRaises::Raise(Skill skill) {
  if (!HasRaiseFor(player_, skill) || !player_.CanTrainSkill(skill)) return false;
  player_.UseTrainingPoint(skill);
  skills_.push_back(skill);
  return true;
}

void PendingRaises::Undo() {
  for (const Attribute attribute : attributes_) player_.RefundAttributePoint(attribute);
  for (const Skill skill : skills_) player_.RefundTrainingPoint(skill);
  Commit();
}

void PendingRaises::Commit() {
  attributes_.clear();
  skills_.clear();
}
