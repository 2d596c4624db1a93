#pragma once

#include <array>
#include <vector>

#include "data/items/potion_recipe.h"
#include "game/widgets/item_stepper.h"
#include "ui/dialog.h"
#include "ui/helpers/paged_list.h"

struct GameContext;

// Brewing in three steps: a mortar, up to three ingredients, and one of the potions that they can
// make. Each OK is one attempt; only Cancel answers.
class SDialogAlchemy final : public SDialog {
 public:
  explicit SDialogAlchemy(GameContext& context);

  // `onPackChanged` runs after each attempt, which destroys items that the owner may point at.
  void Open(const SItem& mortar, Action onPackChanged);

 private:
  void AddMortarStep(const SItemType& shown);
  void AddIngredientStep();
  void AddPotionStep();
  ItemStepper::Caption DescribeIngredient(const SItem& ingredient) const;

  Ingredients ChosenIngredients() const;
  // Null for none.
  const SPotionMix* SelectedMix() const;
  // Offers what the pack holds now. A slot whose ingredient has run out is left empty.
  void ShowIngredients(const Ingredients& chosen);
  void BuildPotionList(const SPotionRecipe* selected = nullptr);
  void MarkUsedIngredients();

  void ConfirmPotion();
  void CreatePotion();
  StateCode Close();

  GameContext& context_;
  Action onPackChanged_;
  int skill_ = 0;                  // As it was at the opening.
  std::vector<SPotionMix> mixes_;  // One for each row of the list.
  ItemStepper mortars_;
  std::array<ItemStepper, kRecipeSlotCount> slots_;
  PagedList potions_;
};
