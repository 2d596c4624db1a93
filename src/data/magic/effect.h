#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/magic/effect_kind.h"

struct GameContent;
class SStream;

// How far narrow screens shorten the names in an effect's description.
enum class NameLength : uint8_t { Full, Short, Shortest };

// What it takes to put effects on an item.
struct EnchantCost {
  int storage = 0;  // Counts against the item's enchantCapacity.
  int price = 0;

  bool operator==(const EnchantCost&) const = default;
};

// As a wand's charges in a description: show the wand as full.
inline constexpr int kChargesNotGiven = 0xFFFF;

// One magical property of an item, spell, ability, disease or monster. What the numbers mean
// depends on the kind.
struct SEffect {
  EffectKind kind = EffectKind::None;
  int16_t magnitude = 0;          // Points, a percentage (see PercentOffset) or a wand's charges.
  int16_t magnitudePerLevel = 0;  // In hundredths; for CastSpell, the skill that it is cast with.
  int16_t duration = 0;           // In turns.
  int16_t durationPerLevel = 0;   // In hundredths.
  uint8_t radius = 0;             // 0 for a single target.
  uint8_t index = 0;              // The number of a Skill, an Attribute or a MonsterKind.
  UseClass useClass = UseClass::None;
  std::string text;  // The script name of a spell, a disease or a monster base type.

  // What a new enchantment starts as on an item of this mode.
  static SEffect Preset(DescriptionMode mode);

  bool operator==(const SEffect&) const = default;

  int Scaled(int level) const { return ScaleByLevel(magnitude, magnitudePerLevel, level); }
  int ScaledDuration(int level) const { return ScaleByLevel(duration, durationPerLevel, level); }
  bool IsHarmful() const { return IsHarmfulKind(kind); }
  bool MatchesIngredient(EffectKind wantedKind, int wantedIndex, std::string_view wantedText) const;

  // Empty when the kind has no text in the mode, or names something that the world lacks. `level`
  // is the caster's skill for a spell and the charges left for a wand.
  std::string Describe(const GameContent& content, DescriptionMode mode, int level = 0,
                       NameLength names = NameLength::Full) const;
  EnchantCost GetEnchantCost(const GameContent& content, DescriptionMode mode) const;

  void Serialize(SStream& stream, int version);
  // The saved-game form, in both directions.
  void SerializeSaved(SStream& stream);
};

// A count and the effects, as world records embed them.
void SerializeEffects(SStream& stream, int version, std::vector<SEffect>& effects);

// The effects of an ability or a disease: one line for each, the numbers in number glyphs.
std::string DescribeTraits(const GameContent& content, std::span<const SEffect> effects,
                           DescriptionMode mode, NameLength names = NameLength::Full);

// Whether an alchemist can tell an ingredient's effect at this position (from 0) of its list.
bool IsIngredientEffectKnown(int position, int alchemySkill);
