/*
 * Decides which lockpicks can be used, how good the chances look and whether a try succeeds.
 * SkillWith adds the pick's condition to the player's skill, and both the chance word and the roll
 * rest on that sum.
 */
#include "game/dialogs/lock_rules.h"

#include "core/random/random.h"
#include "data/player/player.h"

namespace {

constexpr int kStrongestPickableLock = 100;
constexpr int kConditionPerSkillPoint = 500;

// Whole steps of 500 count: skill 40 and a condition of 10400 make 60.
int SkillWith(const SItem& pick, int skill) { return skill + pick.value / kConditionPerSkillPoint; }

int RollWear(int skill, SRandom& random) {
  const int byChance = random.Next(20);
  // The bound of this roll shrinks as skill grows, from 60 at skill 40 to 20 at skill 80.
  const int byClumsiness = 3 * random.Next(100 - skill) / 2;
  return 10 + byChance + byClumsiness;
}

}  // namespace

// The pointers lead into the player's inventory, so they hold only until it changes.
std::vector<SItem*> CollectPicks(SPlayer& player) {
  std::vector<SItem*> picks;
  for (SItem& item : player.GetInventory()) {
    if (item.type->Is(KeyType::Lockpick) && !item.IsBroken()) picks.push_back(&item);
  }
  return picks;
}

std::string_view GetChanceWord(int skill, const SItem* pick, int lock) {
  if (!pick || lock > kStrongestPickableLock) return "none";
  const int ability = SkillWith(*pick, skill);
  if (ability > lock) return "very good";
  // For a lock of 50, an ability above 50 is very good, 46 to 50 good, 36 to 45 moderate and
  // anything lower slight.
  if (ability > 9 * lock / 10) return "good";
  return ability > 7 * lock / 10 ? "moderate" : "slight";
}

bool RollLockpick(SPlayer& player, SItem& pick, int lock, SRandom& random) {
  const int skill = player.GetSkill(Skill::Lockpick);
  // Wear and skill use count even for a lock that is too strong, and the ability below is taken
  // from the pick after this wear.
  pick.Wear(RollWear(skill, random));
  player.CountSkillUse(Skill::Lockpick);
  const int ability = SkillWith(pick, skill);
  // Four fifths of the ability are certain and the rest is luck: ability 60 gives 48 plus a roll
  // with a bound of 24, which must exceed the lock.
  return lock <= kStrongestPickableLock && 4 * ability / 5 + random.Next(2 * ability / 5) > lock;
}
