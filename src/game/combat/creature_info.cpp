/*
 * Builds the text about a creature line by line, with more lines as the magnitude grows. The
 * thresholds are inclusive and add up: magnitude 35 shows level, current and maximum hp and xp,
 * but neither attributes nor effects.
 */
#include "game/combat/creature_info.h"

#include "core/text/format.h"
#include "data/monsters/monster_type.h"
#include "world/map/map.h"
#include "world/monsters/monster_stats.h"

namespace {

// The least magnitude that reveals each.
constexpr int kForPerception = 21;
constexpr int kForMaxHp = 20;
constexpr int kForXp = 31;
constexpr int kForAttributes = 41;
constexpr int kForEffects = 51;

// A person gets no level, hp or other monster lines at any magnitude, only the name and, from 21
// up, the perception.
std::string DescribePerson(const SMonsterType& type, int magnitude) {
  std::string text = FormatText("%s\r", type.displayName);
  if (magnitude >= kForPerception) text += FormatText("Perception: %u", type.perception);
  return text;
}

}  // namespace

std::string DescribeCreature(const GameContent& content, const SMap& map, const SMonster& monster,
                             int magnitude) {
  const SMonsterType& type = *monster.type;
  if (type.IsPerson()) return DescribePerson(type, magnitude);

  std::string text = FormatText("%s\rLevel: %u\r", type.displayName, type.level);
  // The current hp is told at any magnitude; 20 adds the maximum, as in 14/30 instead of 14.
  text += magnitude >= kForMaxHp ? FormatText("Hp: %u/%u\r", monster.hp, type.maxHp)
                                 : FormatText("Hp: %u\r", monster.hp);
  if (magnitude >= kForXp) text += FormatText("Xp: %u\r", type.xp);
  if (magnitude >= kForAttributes) {
    const MonsterStats stats(content, map, monster);
    text += FormatText("Str:%u, Dex:%u, End:%u, Int:%u\r", stats.GetAttribute(Attribute::Strength),
                       stats.GetAttribute(Attribute::Dexterity),
                       stats.GetAttribute(Attribute::Endurance),
                       stats.GetAttribute(Attribute::Intelligence));
  }
  if (magnitude >= kForEffects) {
    // Effects are kept by the map under the monster's id, not in the monster.
    text += "Active effects:" + map.effects.DescribeEffects(monster.id, content);
  }
  return text;
}
