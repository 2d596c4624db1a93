#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The numbers by which worlds and saved games speak of attributes, skills, races and classes.

enum class Attribute : uint8_t { None, Strength, Dexterity, Endurance, Intelligence, Personality };

enum class Skill : uint8_t {
  None,
  Block,
  LightWeapon,
  HeavyWeapon,
  DualWield,
  LightArmor,
  HeavyArmor,
  Accuracy,
  HealMagic,
  ProtectionMagic,
  AttackMagic,
  MindMagic,
  UndeadMagic,
  EnvironmentMagic,
  Repair,
  Mercantile,
  Alchemy,
  Persuade,
  Lockpick,
  Disarm,
  Stealth,
};

enum class Race : uint8_t { Creature, Rasvim, Etherim, Seiry, Derth, Nogur };

enum class CharClass : uint8_t { None, Fighter, Thief, Mage, Battlemage, Ranger, Priest };

// All but the races count from 1, so an array indexed by them needs one entry more.
inline constexpr int kAttributeCount = 5;
inline constexpr int kSkillCount = 20;
inline constexpr int kCharClassCount = 6;
inline constexpr int kRaceCount = 6;  // The creatures and the five races that can be played.

inline constexpr int kPrimarySkillCount = 6;
inline constexpr Race kUndeadRace = Race::Rasvim;

// The enumerators numbered 1..Count, to loop over.
template <class Enum, int Count>
constexpr std::array<Enum, Count> EnumeratorsFromOne() {
  std::array<Enum, Count> all{};
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<Enum>(i + 1);
  return all;
}

inline constexpr auto kAllAttributes = EnumeratorsFromOne<Attribute, kAttributeCount>();
inline constexpr auto kAllSkills = EnumeratorsFromOne<Skill, kSkillCount>();
inline constexpr auto kAllCharClasses = EnumeratorsFromOne<CharClass, kCharClassCount>();
inline constexpr auto kPlayerRaces = EnumeratorsFromOne<Race, kRaceCount - 1>();

// A number that names nothing gives None.
constexpr Attribute ToAttribute(int number) {
  return number >= 1 && number <= kAttributeCount ? static_cast<Attribute>(number)
                                                  : Attribute::None;
}
constexpr Skill ToSkill(int number) {
  return number >= 1 && number <= kSkillCount ? static_cast<Skill>(number) : Skill::None;
}

constexpr bool IsValid(Attribute attribute) {
  return ToAttribute(static_cast<int>(attribute)) != Attribute::None;
}
constexpr bool IsValid(Skill skill) { return ToSkill(static_cast<int>(skill)) != Skill::None; }
constexpr bool IsValid(Race race) { return static_cast<int>(race) < kRaceCount; }

// What a weapon or a piece of armour is worth in skilled hands: nothing at skill 0, its face value
// at 33, double at 99.
constexpr int ScaleBySkill(int amount, int skillValue) {
  constexpr int kAverageSkill = 33;
  const int64_t wide = amount;
  if (skillValue < kAverageSkill) return static_cast<int>(skillValue * wide / kAverageSkill);
  return static_cast<int>(wide + (skillValue - kAverageSkill) * wide / (2 * kAverageSkill));
}
