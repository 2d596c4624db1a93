#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/names/name.h"
#include "data/magic/effect_kind.h"
#include "data/tables/content_table.h"

class SItemTypeTable;
class SRandom;
struct SItem;
struct SItemType;

inline constexpr int kRecipeSlotCount = 3;

// Null where there is none.
using Ingredients = std::array<const SItemType*, kRecipeSlotCount>;

// An effect that one of the ingredients must carry.
struct RecipeSlot {
  EffectKind kind = EffectKind::None;  // None leaves the slot empty.
  uint8_t index = 0;                   // Counts for FortifySkill and FortifyAttribute.
  std::string text;                    // Counts for ResistDisease.
};

// What a potion is brewed from, and how it grows with the brewer's skill.
struct SPotionRecipe {
  SName name;
  std::array<RecipeSlot, kRecipeSlotCount> slots;
  std::string resultName;  // The potion's item type.
  uint16_t magnitudeBase = 0;
  int16_t magnitudePerSkill = 0;  // In hundredths.
  uint16_t durationBase = 0;
  int16_t durationPerSkill = 0;  // In hundredths.
  uint8_t difficulty = 0;        // The alchemy skill that it asks for.

  // Null when the worlds lack the potion's type.
  std::unique_ptr<SItem> Brew(const SItemTypeTable& itemTypes, int skill, SRandom& random) const;
  void Serialize(SStream& stream, int version);
};

// A potion that the chosen ingredients can make.
struct SPotionMix {
  std::string shownName;
  const SPotionRecipe* recipe = nullptr;
  bool unknown = false;       // The brewer's skill does not reveal what it is.
  Ingredients ingredients{};  // By slot; one ingredient can fill several.
};

// The recipes of the loaded worlds.
class SPotionRecipeTable : public ContentTable<SPotionRecipe, SectionTag::PotionRecipes> {
 public:
  std::vector<SPotionMix> Match(const SItemTypeTable& itemTypes, int skill,
                                const Ingredients& ingredients) const;
};
