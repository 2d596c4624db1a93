/*
 * Checks how loot tables pick item types, how shops are stocked from them, and how persons and
 * monster types settle their numbers. In the loot tests loaded dice fix the rolls in advance, so
 * the order in which the code takes them is part of what is pinned. Adding a type rebuilds the
 * loot lists at once, so a test can draw or restock right after it.
 */
#include <gtest/gtest.h>

#include "data/items/item_container.h"
#include "data/player/player.h"
#include "support/loaded_dice.h"
#include "support/sample_content.h"

namespace {

class LootTest : public testing::Test {
 protected:
  // Class and weight must be set before the lists are built from them. The returned pointer is
  // compared after later additions, so an inserted type has to keep its address.
  const SItemType* Add(const char* name, ItemCategory category, uint8_t lootClass,
                       uint8_t weight = 1) {
    SItemType& type = table_.types.Insert(SampleItemType(name, category));
    type.lootClass = lootClass;
    type.lootWeight = weight;
    table_.BuildLootLists();
    return &type;
  }

  SItemTypeTable table_;
  LoadedDice dice_;
  SItemContainer chest_;
  SNpc merchant_;
};

TEST_F(LootTest, WeightGivesTicketsWithinACategoryOnly) {
  const SItemType* rare = Add("a", ItemCategory::Gem, 1);
  const SItemType* common = Add("b", ItemCategory::Gem, 1, 2);
  const SItemType* weightless = Add("c", ItemCategory::Gem, 1, 0);
  // Of the 11 tickets, roll 0 finds the type of weight 1 and roll 10 that of weight 2. Weight 0
  // does not shut a type out of the draw over the whole class.
  EXPECT_EQ(table_.GetTickets(1, ItemCategory::Gem).size(), 11U);
  dice_.WillRoll({0, 10, 1});
  EXPECT_EQ(table_.RandomOfClassAndCategory(1, ItemCategory::Gem, dice_), rare);
  EXPECT_EQ(table_.RandomOfClassAndCategory(1, ItemCategory::Gem, dice_), common);
  EXPECT_EQ(table_.RandomOfClass(1, dice_), weightless);
}

TEST_F(LootTest, ClassesAndCategoriesOutOfRangeHaveNoTickets) {
  const auto odd = static_cast<ItemCategory>(200);
  Add("a", ItemCategory::Gem, 200);
  Add("b", odd, 1);
  EXPECT_EQ(table_.RandomOfClass(200, dice_), nullptr);
  EXPECT_EQ(table_.RandomOfClassAndCategory(1, odd, dice_), nullptr);
}

TEST_F(LootTest, DropsRollEveryTryAndMakeNothingOfMissingTypes) {
  const SItemType* sword = Add("sword", ItemCategory::Weapon, 0);
  const SItemType* gem = Add("gem", ItemCategory::Gem, 2);
  const SItemDrop drops[] = {{"lost"}, {"sword", 2, 0, 50, 80}, {"", 1, 3}, {"", 1, 2}};
  // One of the sword's two tries at a chance of 50 succeeds, and its condition of 80 percent
  // becomes 800 of 1000. The unknown name and the empty class 3 bring nothing and do not stop the
  // later drops.
  dice_.WillRoll({49, 50, 0, 99, 0, 7});
  table_.CreateRandomItems(drops, chest_, dice_);
  EXPECT_EQ(dice_.RollsLeft(), 1U);
  ASSERT_EQ(chest_.GetCount(), 2);
  EXPECT_EQ(chest_.FindByType(sword)->value, 800);
  EXPECT_EQ(chest_.CountType(gem), 1);
}

TEST_F(LootTest, MerchantStocksItsClassAndMoreOfTheNext) {
  const SItemType* own = Add("a", ItemCategory::Weapon, 4);
  const SItemType* next = Add("b", ItemCategory::Weapon, 5);
  Add("c", ItemCategory::Weapon, 6);
  Add("d", ItemCategory::Gem, 4);
  merchant_.categories = GetShopMask(ItemCategory::Weapon);
  merchant_.lootClass = 4;
  dice_.WillRoll({0, 0, 0, 0, 0, 5});
  merchant_.RestockShop(chest_, table_, dice_);
  EXPECT_EQ(chest_.CountType(own), 4);
  EXPECT_EQ(chest_.CountType(next), 12);
  EXPECT_EQ(chest_.GetCount(), 16);

  merchant_.lootClass = 5;
  dice_.WillRoll({9});
  // All 20 items are now of class 5, so restocking clears out the old goods.
  merchant_.RestockShop(chest_, table_, dice_);
  EXPECT_EQ(chest_.CountType(next), 20);
  EXPECT_EQ(chest_.GetCount(), 20);
}

TEST_F(LootTest, PotionSellerHasEveryTypeOfAllItsCategories) {
  const SItemType* own = Add("a", ItemCategory::Gem, 1, 2);
  const SItemType* next = Add("b", ItemCategory::Gem, 2, 2);
  merchant_.categories = GetShopMask(ItemCategory::Gem) | GetShopMask(ItemCategory::Potion);
  merchant_.lootClass = 1;
  dice_.WillRoll({50, 51, 60, 0, 0, 0, 0, 0, 0, 51, 60, 61, 0, 0, 0, 0, 0, 0});
  merchant_.RestockShop(chest_, table_, dice_);
  EXPECT_EQ(chest_.CountType(own), 3);
  EXPECT_EQ(chest_.CountType(next), 2);
}

TEST(PersonTest, IsWillingByFamePersonalityAndHour) {
  struct Case {
    int fame;
    int personality;
    int crime;
    uint8_t talksToUndead;
    bool night;
    bool willing;
  };
  // Fame 50 or personality 40 wins a person over even with a crime of 9. Below that, personality
  // 9, fame -1, crime 1 or the wrong hour each bring a refusal: night without talksToUndead, day
  // with it.
  const Case cases[] = {
      {50, 5, 9, 1, true, true},  {-1, 40, 9, 1, true, true},   {0, 10, 0, 0, false, true},
      {0, 9, 0, 0, false, false}, {-1, 39, 0, 0, false, false}, {49, 39, 1, 0, false, false},
      {0, 10, 0, 0, true, false}, {0, 10, 0, 1, false, false},
  };
  const GameContent content;
  SRandom random;
  for (const Case& c : cases) {
    SPlayer player(content, random);
    player.ChangeFame(c.fame);
    player.AddCrime(c.crime);
    SetAttribute(player, Attribute::Personality, c.personality);
    SNpc person;
    person.talksToUndead = c.talksToUndead;
    // CanTalk leaves its verdict in the person, where IsWilling reads it, so it has to run first.
    person.CanTalk(player, c.night);
    EXPECT_EQ(person.IsWilling(), c.willing) << "case " << &c - cases;
  }
}

TEST(PersonTest, PositiveGlobalReplacesThePriceFactor) {
  GameContent content;
  SNpc person;
  person.priceGlobal = "mood";
  SGlobal& mood = content.globals.Insert(Named<SGlobal>("mood"));
  mood.value.SetNumber(-3);
  // A global that is not positive is passed over for the person's own factor, 10 by default.
  EXPECT_EQ(person.GetPriceFactor(content), 10);
  mood.value.SetNumber(300);
  EXPECT_EQ(person.GetPriceFactor(content), 300);
}

TEST(MonsterTypeTest, IsBuiltFromABaseTypeAndSumsItsConstantEffects) {
  SMonsterBaseType base;
  base.kind = MonsterKind::Person;
  // Hundredths are cut to whole points, so 199 becomes 1.
  base.hundredths.personality = 199;
  SMonsterType type;
  type.InitFromBaseType(base);
  EXPECT_EQ(type.maxHp, 20);
  EXPECT_EQ(type.personality, 1);
  EXPECT_FALSE(type.Has(MonsterFlag::Hostile));

  const SEffect ward = {
      .kind = EffectKind::ResistMagic, .magnitude = 110, .useClass = UseClass::Constant};
  type.effects = {ward, ward, {EffectKind::ResistMagic, 150}};
  // Adds up what each constant effect has above 100: 100 + 10 + 10 = 120. The third effect is not
  // Constant and is left out.
  EXPECT_EQ(type.SumOwnEffects(EffectKind::ResistMagic), 120);
}

}  // namespace
