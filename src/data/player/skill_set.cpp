/*
 * Tracks what a character's skills are worth and how they grow. They rise in two ways: by points,
 * where SpendPoints uses up one of the raises that GrantLevel allows, and by use, where CountUse
 * gathers counts that RaiseMostUsed turns into free raises. The split into major and minor skills
 * sets the price in points.
 */
#include "data/player/skill_set.h"

#include <algorithm>

#include "data/player/player_format.h"

namespace {

constexpr uint16_t kStartingValue = 10;
constexpr uint16_t kMostUses = 255;
constexpr int kPointsPerLevel = 10;
constexpr size_t kRaisedByUse = 3;

void SerializeSkillNumbers(SStream& stream, std::span<Skill> skills) {
  for (Skill& skill : skills) {
    stream.Value8(skill);
    stream.Require(IsValid(skill));
  }
}

}  // namespace

SkillSet::SkillSet() {
  values_.fill({.base = kStartingValue});
  SetMajorSkills(EnumeratorsFromOne<Skill, kPrimarySkillCount>());
}

bool SkillSet::IsMajor(Skill skill) const {
  return std::ranges::find(major_, skill) != major_.end();
}

void SkillSet::SetMajorSkills(const MajorSkills& skills) {
  major_ = skills;
  size_t filled = 0;
  for (const Skill skill : kAllSkills) {
    // If a major skill is repeated, more skills are left over than minor_ can hold; the bound on
    // filled keeps the surplus from being written past its end.
    if (!IsMajor(skill) && filled < minor_.size()) minor_[filled++] = skill;
  }
}

void SkillSet::SetBase(Skill skill, int value) {
  values_[Index(skill)].base = SaturateTo<uint16_t>(value);
}

void SkillSet::CountUse(Skill skill) {
  if (GetUses(skill) < kMostUses) ++uses_[Index(skill)];
}

void SkillSet::SpendPoints(Skill skill) {
  values_[Index(skill)].SpendRaise();
  points_ = SaturateTo<uint16_t>(points_ - GetTrainingCost(skill));
}

// Pays back the cost as it stands now, so the points balance only if the skill has not moved
// between major and minor since they were spent.
void SkillSet::RefundPoints(Skill skill) {
  values_[Index(skill)].TakeBackRaise();
  points_ = SaturateTo<uint16_t>(points_ + GetTrainingCost(skill));
}

void SkillSet::GrantLevel(Skill barred) {
  points_ = SaturateTo<uint16_t>(points_ + kPointsPerLevel);
  for (const Skill skill : kAllSkills) values_[Index(skill)].AllowRaisesForLevel();
  // This follows the loop so that the barred skill loses the raises it was just allowed along with
  // any earlier ones.
  values_[Index(barred)].raises = 0;
}

// With uses of A 5, B 9, C 0, D 5 and E 2, it raises B, A and D. E keeps its 2 uses for a later
// level.
std::vector<Skill> SkillSet::RaiseMostUsed(std::vector<Skill> candidates) {
  std::erase_if(candidates, [this](Skill skill) { return GetUses(skill) == 0; });
  std::ranges::stable_sort(candidates,
                           [this](Skill a, Skill b) { return GetUses(a) > GetUses(b); });
  candidates.resize(std::min(candidates.size(), kRaisedByUse));
  for (const Skill skill : candidates) {
    Change(skill, 1);
    uses_[Index(skill)] = 0;
  }
  return candidates;
}

void SkillSet::Serialize(SStream& stream, int version) {
  stream.Tag(PlayerTag::Skills);
  SerializeSkillNumbers(stream, major_);
  SerializeSkillNumbers(stream, minor_);
  SerializeTrainedValue(stream, points_, version);
  for (const Skill skill : kAllSkills) {
    SerializeTrainedValue(stream, values_[Index(skill)].raises, version);
  }
  for (const Skill skill : kAllSkills) {
    SerializeTrainedValue(stream, values_[Index(skill)].base, version);
  }
  for (const Skill skill : kAllSkills) stream.Value16(uses_[Index(skill)]);
}
