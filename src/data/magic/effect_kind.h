#pragma once

#include <cstdint>

enum class EffectKind : uint8_t {
  None = 0,
  FortifySkill = 1,
  FortifyAttribute = 2,
  RestoreHp = 3,
  RestoreFullHp = 4,
  FortifyHp = 5,
  RestoreUnholy = 6,
  RestoreFullUnholy = 7,
  FortifyUnholy = 8,
  RestoreMana = 9,
  FortifyMana = 10,
  FortifyAc = 11,
  CurePoison = 12,
  CureParalysis = 13,
  CureDisease = 14,
  ResistPoison = 15,
  ResistParalysis = 16,
  ResistDisease = 17,  // The one disease that the effect names.
  ResistNormalWeapons = 18,
  Dispel = 19,
  Feather = 20,
  RemoveCurse = 21,
  ResistMagic = 22,
  DamageBase = 23,  // Against the monsters of one base type.
  DamageType = 24,  // Against one MonsterKind.
  DamageAll = 25,
  Poison = 26,
  Curse = 27,
  Paralyze = 28,
  DrainHp = 29,
  DrainSp = 30,
  CastSpell = 31,
  InfectDisease = 32,
  ResistDiseases = 33,  // Every disease.
  ResistSpell = 34,
  FortifySpell = 35,
  FortifyMagic = 36,
  CreateWall = 37,
  FortifyMelee = 38,
  MagicImmunity = 39,
  Crush = 40,
  Calm = 41,
  DetectSecrets = 42,
  DetectMind = 43,
  Disarm = 44,
  Unlock = 45,
  Mark = 46,
  Recall = 47,
  TownPortal = 48,
  RechargeWand = 49,
  Enchant = 50,
  Enchant2 = 51,  // Acts as Enchant does.
  CreateFood = 52,
  LevelDrops = 53,
  RevealMap = 54,
  RestoreFullMana = 55,
  PermanentAttribute = 56,
  Alcoholic = 57,
  FortifyOutfit = 58,
};
inline constexpr int kEffectKindCount = 58;  // Not counting None.

constexpr bool IsHarmfulKind(EffectKind kind) {
  using enum EffectKind;
  return (kind >= DamageBase && kind <= DrainSp) || kind == InfectDisease || kind == Crush ||
         kind == LevelDrops;
}

// When an effect acts.
enum class UseClass : uint8_t {
  None,
  OnStrike,  // On the one who is struck, by chance.
  OnUse,     // A wand, scroll or spellbook casts it; on a monster, a spell that it knows.
  Constant,  // While the item is worn, or the ability or disease is held.
  Once,      // A spell, potion or ingredient applies it once.
};

// The setting in which an effect stands. It decides the effect's wording, its price and the kinds
// that enchanting offers.
enum class DescriptionMode : uint8_t {
  None,
  Creature,
  Armor,
  Weapon,
  Accessory,
  Spell,
  Potion,
  Ingredient,
  Ability,
  Disease,
  Wand,
  Scroll,
  Spellbook,
  Book,
  Staff,
  Missile,
  Bow,
};
inline constexpr int kDescriptionModeCount = 17;

// Everything but a spell stores a percentage 100 further from zero: 150 is +50 %, -150 is -50 %.
// The two readers below disagree on purpose about the stored values -100..100.
inline constexpr int kPercentOffset = 100;

constexpr bool IsStoredAsPercent(int magnitude) {
  return magnitude > kPercentOffset || magnitude < -kPercentOffset;
}

// For descriptions, prices, strike chances and monsters' blows: 40 reads as -60.
constexpr int PercentOffset(int magnitude) {
  return magnitude < -kPercentOffset ? magnitude + kPercentOffset : magnitude - kPercentOffset;
}

// For totals of active effects: 40 reads as 40.
constexpr int PercentForm(int magnitude) {
  return IsStoredAsPercent(magnitude) ? PercentOffset(magnitude) : magnitude;
}

// The stored form of a percentage. 0 has none: PercentForm would read it back as 100 %.
constexpr int StoredPercent(int percent) {
  return percent < 0 ? percent - kPercentOffset : percent + kPercentOffset;
}

// A base amount plus hundredths for each level.
constexpr int ScaleByLevel(int base, int hundredthsPerLevel, int level) {
  return base + static_cast<int>(int64_t{level} * hundredthsPerLevel / 100);
}

// The storage that an enchanter can fill for each point of skill or power.
inline constexpr int kStoragePerLevel = 3;
