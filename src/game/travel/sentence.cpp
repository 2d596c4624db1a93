/*
 * Turns crime points into days in prison, days into a random choice of attributes and skills to
 * lose, and that choice into the message for the player. The player is read but not changed here,
 * so taking the points away is left to the caller.
 */
#include "game/travel/sentence.h"

#include <algorithm>
#include <array>

#include "core/random/random.h"
#include "data/content.h"
#include "data/player/player.h"

namespace {

constexpr int kCrimePointsPerDay = 10;
constexpr int kDaysPerLoss = 10;
constexpr int kMostLosses = 3;

// Draws at random until enough different ids that qualify are found, drawing again after a repeat
// or an unfit one.
template <typename Id, size_t Count, typename Qualifies>
std::vector<Id> DrawDistinct(const std::array<Id, Count>& all, int wanted, Qualifies qualifies,
                             SRandom& random) {
  // Without this cap the loop would never end for a player who has fewer to lose than are wanted.
  const auto count = std::min<size_t>(wanted, std::ranges::count_if(all, qualifies));
  std::vector<Id> drawn;
  while (drawn.size() < count) {
    const Id id = all[static_cast<size_t>(random.Next(Count))];
    if (qualifies(id) && std::ranges::count(drawn, id) == 0) drawn.push_back(id);
  }
  return drawn;
}

}  // namespace

// Full tens count, but a term is at least a day: 9 points give 1 day, 37 give 3.
int DaysInPrison(int crimePoints) { return std::max(crimePoints / kCrimePointsPerDay, 1); }

Sentence DrawSentence(const SPlayer& player, int days, SRandom& random) {
  const auto hasAttribute = [&](Attribute id) { return player.GetAttributes().GetBase(id) > 0; };
  const auto hasSkill = [&](Skill id) {
    return id != player.GetBarredSkill() && player.GetSkills().GetBase(id) > 0;
  };
  // 9 days cost 1 of each kind, 10 cost 2, and 20 or more cost 3.
  const int losses = std::min(days / kDaysPerLoss + 1, kMostLosses);
  Sentence sentence;
  sentence.attributes = DrawDistinct(kAllAttributes, losses, hasAttribute, random);
  sentence.skills = DrawDistinct(kAllSkills, losses, hasSkill, random);
  return sentence;
}

std::string DescribeSentence(const Sentence& sentence, const GameContent& content) {
  std::string losses;
  for (const Attribute attribute : sentence.attributes) {
    losses += content.attributes.GetName(attribute);
    losses += sentence.attributes.size() == 1 ? " " : ",";
  }
  for (const Skill skill : sentence.skills) {
    const bool last = skill == sentence.skills.back();
    // Each last piece ends in the space before "have": attribute A and skill B give "Your A and B
    // skill have been decreased."
    if (last && !losses.empty()) losses += "and ";
    losses += content.skills.GetName(skill);
    losses += last ? " skill " : " skill, ";
  }
  const std::string served = "You have served your sentence. ";
  return losses.empty() ? served : served + "Your " + losses + "have been decreased.";
}
