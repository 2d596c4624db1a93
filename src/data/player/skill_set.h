#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "data/player/trained_value.h"
#include "data/tables/character_ids.h"

class SStream;

// The six skills of a character's class, in the order in which they were chosen.
using MajorSkills = std::array<Skill, kPrimarySkillCount>;
using MinorSkills = std::array<Skill, kSkillCount - kPrimarySkillCount>;

// The base values of the twenty skills, how often each was used, and the points waiting to be spent
// on them. Every skill handed in must be valid.
class SkillSet {
 public:
  // All at the value of a new character, with the first six as the class's.
  SkillSet();

  const MajorSkills& GetMajorSkills() const { return major_; }
  const MinorSkills& GetMinorSkills() const { return minor_; }
  bool IsMajor(Skill skill) const;
  int GetBase(Skill skill) const { return values_[Index(skill)].base; }
  int GetRaises(Skill skill) const { return values_[Index(skill)].raises; }
  int GetUses(Skill skill) const { return uses_[Index(skill)]; }
  int GetPoints() const { return points_; }
  // In points, for one raise.
  int GetTrainingCost(Skill skill) const { return IsMajor(skill) ? 1 : 2; }

  // The other skills become the minor ones, in ascending order.
  void SetMajorSkills(const MajorSkills& skills);
  void SetBase(Skill skill, int value);
  void Change(Skill skill, int delta) { values_[Index(skill)].Change(delta); }
  void CountUse(Skill skill);
  void SpendPoints(Skill skill);
  void RefundPoints(Skill skill);
  void GrantLevel(Skill barred);
  // Raises by one the three most used of `candidates` and forgets their uses. Answers them, the
  // most used first; among equals the earlier candidate wins.
  std::vector<Skill> RaiseMostUsed(std::vector<Skill> candidates);

  void Serialize(SStream& stream, int version);

 private:
  static size_t Index(Skill skill) { return static_cast<size_t>(skill); }

  MajorSkills major_{};
  MinorSkills minor_{};
  std::array<TrainedValue, kSkillCount + 1> values_;
  std::array<uint16_t, kSkillCount + 1> uses_{};
  uint16_t points_ = 0;
};
