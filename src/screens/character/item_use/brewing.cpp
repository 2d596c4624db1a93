/*
 * Works out which potions a choice of ingredients can give, and carries out an attempt at one.
 * FindMixes and FindUsedSlots both strip repeats first, so the slots reported as used agree with
 * the mixes offered. TryBrewing is the only step that changes the player.
 */
#include "screens/character/item_use/brewing.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "core/random/random.h"
#include "data/content.h"
#include "data/player/player.h"

namespace {

// A roll of 0 to 99 succeeds up to and including this.
int GetChance(int skill, int difficulty) {
  if (skill > difficulty) return 100;
  return skill == difficulty ? 90 : 100 - 5 * (difficulty - skill);
}

// Keeps the first of equal entries and leaves the others in their places: {A, B, A} becomes {A, B,
// null}.
Ingredients WithoutRepeats(Ingredients chosen) {
  for (auto slot = chosen.begin(); slot != chosen.end(); ++slot) {
    if (std::find(chosen.begin(), slot, *slot) != slot) *slot = nullptr;
  }
  return chosen;
}

}  // namespace

std::vector<SPotionMix> FindMixes(const GameContent& content, int skill, Ingredients chosen) {
  return content.recipes.Match(content.itemTypes, skill, WithoutRepeats(chosen));
}

bool IsBeyondSkill(const SPotionMix& mix, int skill) {
  return mix.unknown || mix.recipe->difficulty > skill;
}

std::array<bool, kRecipeSlotCount> FindUsedSlots(const SPotionMix& mix, const Ingredients& chosen) {
  const Ingredients distinct = WithoutRepeats(chosen);
  std::array<bool, kRecipeSlotCount> used{};
  for (size_t slot = 0; slot < used.size(); ++slot) {
    // An empty slot is ruled out first, because the mix may hold nulls too and would match it.
    used[slot] = distinct[slot] && std::ranges::count(mix.ingredients, distinct[slot]) > 0;
  }
  return used;
}

const SItemType* TryBrewing(SPlayer& player, const SPotionMix& mix, int skill,
                            const GameContent& content, SRandom& random) {
  for (const SItemType* ingredient : mix.ingredients) {
    if (ingredient) player.RemoveItemsByCount(*ingredient, 1);
  }
  player.CountSkillUse(Skill::Alchemy);
  // At twenty points short the chance is 0 and only a roll of 0 succeeds; further below it is
  // negative and no roll does.
  if (random.Next(100) > GetChance(skill, mix.recipe->difficulty)) return nullptr;

  std::unique_ptr<SItem> potion = mix.recipe->Brew(content.itemTypes, skill, random);
  if (!potion) return nullptr;
  // Read before the move, which leaves `potion` null.
  const SItemType* type = potion->type;
  player.AddFoundItems(std::move(potion));
  return type;
}
