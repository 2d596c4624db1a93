#pragma once

#include <string>
#include <vector>

#include "data/tables/character_ids.h"

class SPlayer;
struct GameContent;

// Whether the player has the points, and may still spend them on this. A skill may be held back by
// its attribute all the same: see SPlayer::CanTrainSkill.
bool HasRaiseFor(const SPlayer& player, Attribute attribute);
bool HasRaiseFor(const SPlayer& player, Skill skill);

std::string ExplainSkillLimit(Skill skill, const GameContent& content);

// The points that the player has spent and can still take back.
class PendingRaises {
 public:
  explicit PendingRaises(SPlayer& player) : player_(player) {}

  // Both answer false, and change nothing, when the rules forbid the raise.
  bool Raise(Attribute attribute);
  bool Raise(Skill skill);

  bool Any() const { return !attributes_.empty() || !skills_.empty(); }
  void Undo();
  void Commit();

 private:
  SPlayer& player_;
  std::vector<Attribute> attributes_;
  std::vector<Skill> skills_;
};
