#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/magic/effect_kind.h"

// What fills a blank of an effect's wording. "Scaled" values are those at the caster's level.
enum class WordingPart : uint8_t {
  End,
  Subject,  // The skill, attribute, disease, spell or monsters that the effect names.
  Amount,
  AmountSize,  // Without its sign.
  ScaledAmount,
  ScaledSize,
  Percent,
  PercentSize,
  PointsOrPercent,
  PercentSign,  // Empty unless the amount is a percentage.
  Duration,
  DurationUnit,
  ScaledDuration,
  ScaledDurationUnit,
  Verb,        // "Fortifies" or "Weakens".
  StrictVerb,  // The same, but 0 weakens.
  ScaledVerb,
  ArmorVerb,
  BurdenVerb,
  ScaledBurdenVerb,
  PointsUnit,
  ScaledPointsUnit,
  Resistance,
  StorageLimit,  // What a caster of the level can enchant or recharge.
};

// How one kind of effect is put in some of the description modes.
struct EffectWording {
  static constexpr int kMostParts = 5;

  EffectKind kind;
  uint32_t modes;  // One bit for each DescriptionMode.
  std::string_view format;
  std::array<WordingPart, kMostParts> parts;
  bool showsRadius = false;
};

// Null when the kind has no wording in the mode. Wands and scrolls are not in the table.
const EffectWording* FindEffectWording(EffectKind kind, DescriptionMode mode);
