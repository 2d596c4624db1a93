/*
 * Checks brewing and repairing just where their chances turn, by dictating the dice rolls. The
 * brewing fixture makes three ingredients and a recipe of difficulty 30 that takes the same effect
 * twice, which sage and mint have and sand lacks. FindMixes turns the chosen ingredients into a
 * mix, and TryBrewing spends it from the pack whether or not a potion results.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "screens/character/item_use/brewing.h"
#include "screens/character/item_use/repair_rules.h"
#include "support/player_fixture.h"

namespace {

using testing::ElementsAre;

class BrewingTest : public PlayerFixture {
 protected:
  BrewingTest() {
    DefineItem("tonic", ItemCategory::Potion, kOnlySubtype);
    for (SItemType* herb : {&sage_, &mint_}) herb->effects = SEffectList{{{EffectKind::RestoreHp}}};
    recipe_.slots[0].kind = recipe_.slots[1].kind = EffectKind::RestoreHp;
  }

  SItemType& sage_ = DefineItem("sage", ItemCategory::Ingredient, kOnlySubtype);
  SItemType& mint_ = DefineItem("mint", ItemCategory::Ingredient, kOnlySubtype);
  SItemType& sand_ = DefineItem("sand", ItemCategory::Ingredient, kOnlySubtype);
  SPotionRecipe& recipe_ = content.recipes.Insert(
      SPotionRecipe{.name = SName("tonic"), .resultName = "tonic", .difficulty = 30});
};

TEST_F(BrewingTest, AnIngredientCountsOnceHoweverOftenItIsChosen) {
  EXPECT_TRUE(FindMixes(content, 30, {&sage_, &sage_, &sage_}).empty());
  const SPotionMix mix = FindMixes(content, 30, {&mint_, &mint_, &sage_}).at(0);
  // The repeated mint is marked once, at its first place; sand and an empty place stay unmarked.
  EXPECT_THAT(FindUsedSlots(mix, {&mint_, &mint_, &sage_}), ElementsAre(true, false, true));
  EXPECT_THAT(FindUsedSlots(mix, {&sand_, &sage_, nullptr}), ElementsAre(false, true, false));
}

TEST_F(BrewingTest, TheIngredientsAreSpentWhateverTheRoll) {
  const SPotionMix mix = FindMixes(content, 30, {&sage_, &mint_, &sand_}).at(0);
  // Sand takes no part in the mix, so this one is left over and makes up the 1 in potions + 1.
  player.AddItems(sand_, 1);
  int potions = 0;
  for (const auto& [skill, roll, succeeds] : {std::tuple{31, 99U, true},
                                              {30, 90, true},
                                              {30, 91, false},
                                              {29, 95, true},
                                              {29, 96, false},
                                              {10, 0, true},
                                              {10, 1, false},
                                              {9, 0, false}}) {
    player.AddItems(sage_, 1);
    player.AddItems(mint_, 1);
    // Against difficulty 30 the highest roll that succeeds is 90 at skill 30, 95 at 29 and 0 at
    // 10, while at 9 even a 0 fails.
    dice.WillRoll({roll});
    EXPECT_EQ(TryBrewing(player, mix, skill, content, dice) != nullptr, succeeds)
        << "skill " << skill << ", roll " << roll;
    potions += succeeds ? 1 : 0;
    EXPECT_EQ(player.CountItemsNamed("tonic"), potions);
    EXPECT_EQ(player.GetInventory().GetCount(), potions + 1);
  }
  EXPECT_EQ(player.GetSkills().GetUses(Skill::Alchemy), 8);
}

using RepairRulesTest = PlayerFixture;

TEST_F(RepairRulesTest, TheHammerWearsWhetherOrNotTheItemGains) {
  const SItemType& hammerType = DefineItem("hammer", ItemCategory::Repair, kOnlySubtype);
  const SItemType& helmType = DefineItem("helm", ItemCategory::HeavyArmor, ArmorType::Helm);
  // The rolls for wear and gain are the highest, or the lowest.
  for (const auto& [skill, wearRoll, roll, gainRoll, wear, gain] :
       {std::tuple{0, 59U, 0U, 74U, 119, 149},
        {0, 0, 1, 0, 60, 0},
        {20, 0, 40, 0, 50, 85},
        {20, 0, 41, 0, 50, 0},
        {50, 34, 99, 99, 69, 199}}) {
    SItem hammer{.type = &hammerType, .value = 1000};
    SItem helm{.type = &helmType, .value = 100};
    // The rolls are taken in the order wear, success, gain. At skill 20 wear starts from 50 and
    // gain from 85, and a success roll up to 40, twice the skill, mends; at skill 50 the top rolls
    // give 35 + 34 = 69 and 100 + 99 = 199.
    dice.WillRoll({wearRoll, roll, gainRoll});
    EXPECT_EQ(RollRepair(skill, hammer, helm, dice), gain > 0);
    EXPECT_EQ(hammer.value, 1000 - wear);
    EXPECT_EQ(helm.value, 100 + gain);
  }
}

}  // namespace
