/*
 * Checks how recipes are matched against ingredients and how skill shapes the brewed potion. The
 * fixture holds one potion and one recipe that names it as its result; each test rewrites the
 * recipe's slots or numbers in place and then calls Match or Brew. Match reports which ingredient
 * fills each slot and the name to show, while Brew returns an item with adjusted effects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/random/random.h"
#include "data/items/item.h"
#include "support/sample_content.h"

namespace {

using enum EffectKind;
using testing::ElementsAre;
using testing::IsEmpty;

SItemType Herb(std::vector<SEffect> effects) {
  SItemType herb = SampleItemType("herb", ItemCategory::Ingredient);
  herb.effects = {std::move(effects)};
  return herb;
}

class BrewingTest : public testing::Test {
 protected:
  std::vector<SPotionMix> Match(const Ingredients& ingredients, int skill = 100) const {
    return content_.recipes.Match(content_.itemTypes, skill, ingredients);
  }

  GameContent content_;
  // Both references point into the tables of content_, which must be declared first so that it
  // exists when they are bound. Changes made through them are seen by the next Match.
  SItemType& potion_ =
      content_.itemTypes.types.Insert(SampleItemType("Vigor", ItemCategory::Potion));
  SPotionRecipe& recipe_ = content_.recipes.Insert({.name = SName("vigor"), .resultName = "Vigor"});
};

TEST_F(BrewingTest, EachEffectServesOneSlot) {
  const SItemType leaf = Herb({{RestoreHp}});
  const SItemType root =
      Herb({{.kind = FortifyAttribute, .index = 2}, {Dispel}, {Poison}, {RestoreHp}});
  EXPECT_THAT(Match({&leaf}), IsEmpty()) << "a recipe without slots";

  recipe_.slots = {{{RestoreHp}, {}, {RestoreHp}}};
  // Root has one RestoreHp effect, which cannot fill both outer slots. With leaf added, root takes
  // the first and leaf the third, while the unused middle slot stays null.
  EXPECT_THAT(Match({&root}), IsEmpty());
  EXPECT_THAT(Match({nullptr, &root, &leaf}).at(0).ingredients, ElementsAre(&root, nullptr, &leaf));

  recipe_.slots = {{{RestoreHp}, {FortifyAttribute, 2}}};
  // One ingredient may fill several slots if a different effect serves each.
  EXPECT_THAT(Match({&root}).at(0).ingredients, ElementsAre(&root, &root, nullptr));
  recipe_.slots[1].index = 3;
  EXPECT_THAT(Match({&root}), IsEmpty());
}

TEST_F(BrewingTest, TheLastSlotDecidesWhetherThePotionIsKnown) {
  const SItemType root = Herb({{RestoreHp}, {Dispel}});
  recipe_.slots = {{{RestoreHp}, {Dispel}}};
  EXPECT_EQ(Match({&root}, 29).at(0).shownName, "? Unknown");
  EXPECT_EQ(Match({&root}, 30).at(0).shownName, "Vigor");
  // The same two effects in reverse order make the potion known even at skill 0, so the threshold
  // of 30 came from Dispel standing last.
  recipe_.slots = {{{Dispel}, {RestoreHp}}};
  EXPECT_EQ(Match({&root}, 0).at(0).shownName, "Vigor");
}

TEST_F(BrewingTest, SkillSetsTheFirstEffectByItsKind) {
  recipe_.magnitudeBase = 10;
  recipe_.magnitudePerSkill = 40;
  recipe_.durationBase = 100;
  recipe_.durationPerSkill = -50;
  SRandom random;
  // At skill 50 the magnitude is 10 + 40 * 50 / 100 = 30 and the duration 100 - 50 * 50 / 100 =
  // 75. ResistPoison gets 100 more magnitude, RestoreHp no duration, Dispel neither, and FortifyAc
  // keeps its stored values.
  for (const SEffect& brewed : {SEffect{Feather, 30, 0, 75},
                                {ResistPoison, 130, 0, 75},
                                {RestoreHp, 30},
                                {Dispel},
                                {FortifyAc, 1, 0, 2}}) {
    // Two equal effects go in, so a change to the second would show up as well.
    const SEffect stored = {brewed.kind, 1, 0, 2};
    potion_.effects = {{stored, stored}};
    EXPECT_THAT(recipe_.Brew(content_.itemTypes, 50, random)->effects->effects,
                ElementsAre(brewed, stored));
  }
}

}  // namespace
