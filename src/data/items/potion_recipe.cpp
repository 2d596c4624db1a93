/*
 * Finds the recipes that a choice of ingredients can fill, and brews the potion of one. Match
 * flattens the ingredients into single effects, lets FillSlots assign them to each recipe's slots,
 * and keeps the recipes whose result type exists. Brew makes an item of that type and, where the
 * type has effects, gives it its own list with the first effect set by skill. Neither compares the
 * skill with the recipe's difficulty.
 */
#include "data/items/potion_recipe.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "data/items/item.h"
#include "data/items/item_type_table.h"

namespace {

constexpr uint8_t kRecipeTag = 15;

// One effect of one ingredient. It can serve a single slot of a recipe.
struct Property {
  const SItemType* ingredient;
  const SEffect* effect;
  int position;
};

std::vector<Property> PropertiesOf(const Ingredients& ingredients) {
  std::vector<Property> properties;
  for (const SItemType* ingredient : ingredients) {
    if (!ingredient || !ingredient->effects) continue;
    for (int i = 0; i < ingredient->effects->GetCount(); ++i) {
      // The position is kept because IsIngredientEffectKnown judges by it, together with the
      // skill, whether the effect is known.
      properties.push_back({ingredient, &ingredient->effects->GetAt(i), i});
    }
  }
  return properties;
}

// Nothing when a slot finds no effect, or the recipe has no slots.
std::optional<SPotionMix> FillSlots(const SPotionRecipe& recipe, std::vector<Property> unused,
                                    int skill) {
  std::optional<SPotionMix> mix;
  for (size_t i = 0; i < recipe.slots.size(); ++i) {
    const RecipeSlot& slot = recipe.slots[i];
    if (slot.kind == EffectKind::None) continue;
    const auto found = std::ranges::find_if(unused, [&](const Property& property) {
      return property.effect->MatchesIngredient(slot.kind, slot.index, slot.text);
    });
    if (found == unused.end()) return std::nullopt;
    if (!mix) mix = SPotionMix{.recipe = &recipe};
    mix->ingredients[i] = found->ingredient;
    // The last slot alone decides.
    mix->unknown = !IsIngredientEffectKnown(found->position, skill);
    // A used effect is gone for the later slots, so a recipe that asks for one kind twice needs
    // two matching effects. The list is this call's own copy, so the next recipe starts with all
    // of them.
    unused.erase(found);
  }
  return mix;
}

void SetAmounts(SEffect& effect, int magnitude, int duration) {
  using Limits = std::numeric_limits<int16_t>;
  // The amounts are stored in 16 bits; 40000 becomes 32767 instead of wrapping to a negative
  // number.
  effect.magnitude = static_cast<int16_t>(std::clamp<int>(magnitude, Limits::min(), Limits::max()));
  effect.duration = static_cast<int16_t>(std::clamp<int>(duration, Limits::min(), Limits::max()));
}

void SetStrength(SEffect& effect, int magnitude, int duration) {
  using enum EffectKind;
  // The kind decides which amounts count: FortifyHp takes both, ResistPoison stores its magnitude
  // raised by kPercentOffset, RestoreHp drops the duration and CurePoison takes neither. A kind
  // not listed keeps the amounts of the potion's type.
  switch (effect.kind) {
    case FortifyAttribute:
    case FortifyHp:
    case FortifyUnholy:
    case FortifyMana:
    case Feather: return SetAmounts(effect, magnitude, duration);
    case ResistPoison:
    case ResistParalysis:
    case ResistDisease:
    case ResistMagic:
    case ResistDiseases:
    case FortifyMagic:
    case FortifyMelee: return SetAmounts(effect, magnitude + kPercentOffset, duration);
    case RestoreHp:
    case RestoreUnholy:
    case RestoreMana:
    case Poison:
    case PermanentAttribute:
    case Alcoholic: return SetAmounts(effect, magnitude, 0);
    case RestoreFullHp:
    case RestoreFullUnholy:
    case RestoreFullMana:
    case CurePoison:
    case CureParalysis:
    case CureDisease:
    case Dispel: return SetAmounts(effect, 0, 0);
    default: return;
  }
}

}  // namespace

std::unique_ptr<SItem> SPotionRecipe::Brew(const SItemTypeTable& itemTypes, int skill,
                                           SRandom& random) const {
  const SItemType* type = itemTypes.FindType(resultName);
  if (!type) return nullptr;
  std::unique_ptr<SItem> potion = SItem::Create(*type, 0, random);
  if (type->effects && type->effects->GetCount() > 0) {
    // The list is copied into the potion, since changing the type's own would alter other potions
    // of that type. Effects after the first keep the type's strength.
    SEffectList& effects = potion->effects.emplace(*type->effects);
    SetStrength(effects.GetAt(0), ScaleByLevel(magnitudeBase, magnitudePerSkill, skill),
                ScaleByLevel(durationBase, durationPerSkill, skill));
  }
  return potion;
}

void SPotionRecipe::Serialize(SStream& stream, int /*version*/) {
  stream.Tag(kRecipeTag);
  stream.Name(name);
  for (RecipeSlot& slot : slots) {
    stream.Value8(slot.kind);
    stream.Value8(slot.index);
    stream.String(slot.text);
  }
  stream.String(resultName);
  stream.Value16(magnitudeBase);
  // Signed, unlike the bases, so strength may fall as skill grows.
  stream.Value16s(magnitudePerSkill);
  stream.Value16(durationBase);
  stream.Value16s(durationPerSkill);
  stream.Value8(difficulty);
}

std::vector<SPotionMix> SPotionRecipeTable::Match(const SItemTypeTable& itemTypes, int skill,
                                                  const Ingredients& ingredients) const {
  const std::vector<Property> properties = PropertiesOf(ingredients);
  std::vector<SPotionMix> mixes;
  for (const SPotionRecipe& recipe : *this) {
    std::optional<SPotionMix> mix = FillSlots(recipe, properties, skill);
    const SItemType* result = itemTypes.FindType(recipe.resultName);
    // Brew returns null without a result type, so such a recipe is not offered.
    if (!mix || !result) continue;
    mix->shownName = mix->unknown ? "? Unknown" : result->displayName;
    mixes.push_back(*mix);
  }
  return mixes;
}
