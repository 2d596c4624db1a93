/*
 * Checks what a player carries, wears and eats, and what a new character starts with. The tests
 * define item types in the fixture's content, let the player gain, wear or lose items made from
 * them, and then read the inventory, the equipment slots or the recorded lines. Worn items stay
 * part of the inventory, so its count covers them too. Types have to be defined before the call
 * that hands them out.
 */
#include "data/player/item_count.h"
#include "support/player_fixture.h"

namespace {

using testing::ElementsAre;

class PlayerItemsTest : public PlayerFixture {
 protected:
  SItemType& DefineComestible(std::string_view name, ComestibleType kind, bool rotten = false) {
    SItemType& type = DefineItem(name, ItemCategory::Comestible, kind);
    type.lootClass = 1;
    if (rotten) type.flags = static_cast<uint8_t>(ItemFlag::Rotten);
    return type;
  }

  void DefineMoney(std::string_view name, int price) {
    DefineItem(name, ItemCategory::Money, kOnlySubtype).price = price;
  }

  std::string NameIn(EquipSlot slot) const {
    // An empty slot gives an empty text, so a weapon with nothing in the other hand reads as
    // "bow+".
    const SItem* item = player.GetEquipped(slot);
    return item ? item->type->displayName : "";
  }

  // With the display name cut down to `label`.
  template <typename Subtype>
  void DefineKitItem(std::string_view name, ItemCategory category, Subtype subtype,
                     std::string_view label) {
    DefineItem(name, category, subtype).displayName = label;
  }
};

TEST_F(PlayerItemsTest, CountsOfItemsAreWordedByKind) {
  const SItemType& gem = DefineItem("Opal", ItemCategory::Gem, kOnlySubtype);
  EXPECT_EQ(DescribeItemCount(gem, 1), "an Opal gem");
  EXPECT_EQ(DescribeItemCount(gem, 3), "3 Opal gems");
  EXPECT_EQ(DescribeItemCount(DefineItem("Elves", ItemCategory::Book, BookType::Book), 2),
            "2 books of 'Elves'");
  EXPECT_EQ(DescribeItemCount(DefineItem("Note", ItemCategory::Book, BookType::Letter), 1),
            "an item of Note");
}

TEST_F(PlayerItemsTest, MoneyGoesToThePurse) {
  DefineMoney("Coins", 50);
  player.ReportItemsFound("Coins", 1, Report::Yes);
  // Each coin adds its price: 100 to begin with, plus 50, plus 3 * 50, makes 300. The single coin
  // is reported by its worth, the three by their count.
  player.ReportItemsReceived("Coins", 3, Report::Yes);
  EXPECT_THAT(audience.TakeLines(),
              ElementsAre("You have found 50\t.", "You have received 3 items of Coins."));
  EXPECT_EQ(player.GetMoney(), 300);
  EXPECT_TRUE(player.GetInventory().IsEmpty());
}

TEST_F(PlayerItemsTest, ItemsAreLostAllOrNoneAndTakeTheirMagicAlong) {
  const SItemType& ring = DefineRing("Ring", {EffectKind::FortifyMana, 5});
  Wear(ring);
  player.AddItems(ring, 1);
  // Two rings are owned, one worn and one carried, so a loss of three takes none and says nothing.
  // The loss of one then takes the worn ring, and its 5 mana go with it although a spare remains.
  player.ReportItemsLost("Ring", 3, Report::Yes);
  EXPECT_EQ(player.GetMaxMana(), 80);
  player.ReportItemsLost("Ring", 1, Report::Yes);
  EXPECT_THAT(audience.TakeLines(), ElementsAre("You have lost an item of Ring."));
  EXPECT_EQ(player.GetEquipped(EquipSlot::FirstRing), nullptr);
  EXPECT_EQ(player.GetMaxMana(), 75);
}

TEST_F(PlayerItemsTest, TheLastArrowEmptiesTheSlot) {
  SItem& quiver = Wear(DefineItem("Arrows", ItemCategory::Weapon, WeaponType::Quiver));
  quiver.value = 1;
  // One arrow left isn't spent. The charge has to be used up before the second call can remove the
  // quiver and clear its slot.
  EXPECT_FALSE(player.RemoveItemIfSpent(quiver));
  SPlayer::UseItemCharge(quiver);
  EXPECT_TRUE(player.RemoveItemIfSpent(quiver));
  EXPECT_EQ(player.GetEquipped(EquipSlot::Quiver), nullptr);
}

TEST_F(PlayerItemsTest, AlignedItemsAskForFame) {
  SItemType& halo = DefineItem("Halo", ItemCategory::LightArmor, ArmorType::Helm);
  halo.alignment = Alignment::Good;
  EXPECT_TRUE(player.CanEquip({.type = &halo}));
  player.ChangeFame(-1);
  EXPECT_FALSE(player.CanEquip({.type = &halo}));
}

TEST_F(PlayerItemsTest, DressCountsMostOnTheBodyAndSuffersFromDrink) {
  EXPECT_EQ(player.GetOutfitValue(), 1);
  for (const ArmorType piece : {ArmorType::Body, ArmorType::Cloak}) {
    SItemType& silk = DefineItem("Silk", ItemCategory::LightArmor, piece);
    silk.outfit = 25;
    Wear(silk);
  }
  // Body and cloak together give 70, more than 25 + 25, and the drink then halves it.
  EXPECT_EQ(player.GetOutfitValue(), 70);
  EXPECT_EQ(player.GetOutfitWord(), "dressy");
  player.Drink(150, DefineComestible("Ale", ComestibleType::Water));
  EXPECT_EQ(player.GetOutfitValue(), 35);
}

TEST_F(PlayerItemsTest, TheLivingNeitherEatNorCreateWhatIsRotten) {
  player.AddItems(DefineComestible("Carrion", ComestibleType::Food, true), 1);
  DefineComestible("Water", ComestibleType::Water);
  // Carrion is neither a meal for the living nor something to create for them, so this call yields
  // water alone. That is why one Water is left at the end: two made, one used up.
  player.CreateFood();
  EXPECT_FALSE(player.HasFoodAndWater());

  DefineComestible("Bread", ComestibleType::Food);
  player.CreateFood();
  EXPECT_TRUE(player.HasFoodAndWater());
  player.ConsumeFoodAndWater();
  EXPECT_EQ(player.CountItemsNamed("Carrion"), 1);
  EXPECT_EQ(player.CountItemsNamed("Bread"), 0);
  EXPECT_EQ(player.CountItemsNamed("Water"), 1);
}

TEST_F(PlayerItemsTest, ANewCharacterStartsByRaceAndClass) {
  DefineAbility("Quick", {{.kind = EffectKind::FortifyAttribute, .magnitude = 5, .index = 3}});
  content.races.GetAt(Race::Seiry)->abilityName = "Quick";
  DefineMoney("base_money_100", 100);
  DefineSpell("base_spellcurse", {}, SpellSchool::Mind);
  // The rolls are handed out in order, so a change in how many are drawn, or when, shifts the
  // later ones and with them the numbers below.
  dice.WillRoll({4, 0, 0, 0, 0, 0, 3});
  player.StartNewGame({.name = "Ila",
                       .race = Race::Seiry,
                       .majorSkills = {Skill::Persuade, Skill::MindMagic, Skill::Mercantile,
                                       Skill::Stealth, Skill::Repair, Skill::Disarm}});
  EXPECT_EQ(player.GetMoney(), 800);
  EXPECT_EQ(player.GetHp(), 80);
  EXPECT_EQ(player.GetSkill(Skill::Persuade), 19);
  EXPECT_EQ(player.GetSkill(Skill::Block), 13);
  EXPECT_EQ(player.GetSkills().GetMinorSkills().back(), Skill::Lockpick);
  EXPECT_TRUE(player.KnowsSpell("base_spellcurse"));
  EXPECT_EQ(player.GetStartTime(), "1130pm");
  EXPECT_EQ(player.GetStartPlace(), "base_startgameseiry");
  // Money, a spell and an ability are all gained here, yet the start must report none of them.
  EXPECT_EQ(audience.TakeLines(), Texts{});
}

TEST_F(PlayerItemsTest, ProvisionsSuitTheRaceAndAKindThatIsLackingIsSkipped) {
  DefineComestible("Bread", ComestibleType::Food);
  DefineComestible("Water", ComestibleType::Water);
  DefineComestible("Carrion", ComestibleType::Food, true);
  // The loot lists are built from the types defined so far, so this has to follow the definitions
  // and come before the provisions are handed out. Fresh bread and water don't suit the undead,
  // and with no rotten drink defined that kind is passed over, which leaves four pieces of Carrion
  // as the whole inventory.
  content.itemTypes.BuildLootLists();
  BecomeUndead();
  EXPECT_EQ(player.CountItemsNamed("Carrion"), 4);
  EXPECT_EQ(player.GetInventory().GetCount(), 4);
}

TEST_F(PlayerItemsTest, TheClassDecidesWhatIsHeld) {
  constexpr ItemCategory kWeapon = ItemCategory::Weapon;
  DefineKitItem("base_shield_smallwooden", ItemCategory::LightArmor, ArmorType::Shield, "small");
  DefineKitItem("base_shield_woodenround", ItemCategory::LightArmor, ArmorType::Shield, "round");
  DefineKitItem("base_weap_shortswordcheap", kWeapon, WeaponType::ShortSword, "sword");
  DefineKitItem("base_weap_dirkcheap", kWeapon, WeaponType::ShortSword, "dirk");
  DefineKitItem("base_weap_greatcudgel2", kWeapon, WeaponType::Club, "cudgel");
  DefineKitItem("base_weap_shortbowcheap", kWeapon, WeaponType::ShortBow, "bow");

  struct Case {
    Skill a;
    Skill b;
    const char* hands;
    int carried;
  };
  // The count includes what is held: "sword+round" has its 2 items in hand, "bow+" has 1 in hand
  // and 1 in the pack, and "cudgel+small" has a third item unheld.
  const Case cases[] = {{Skill::Block, Skill::Accuracy, "bow+", 2},
                        {Skill::Block, Skill::LightWeapon, "sword+round", 2},
                        {Skill::HeavyWeapon, Skill::LightWeapon, "cudgel+small", 3},
                        {Skill::DualWield, Skill::Accuracy, "cudgel+dirk", 3},
                        {Skill::DualWield, Skill::LightWeapon, "cudgel+sword", 2},
                        {Skill::DualWield, Skill::HeavyWeapon, "cudgel+dirk", 2}};
  for (const Case& test : cases) {
    // Without the reset the kits of earlier rounds would stay in the inventory and raise the
    // count.
    player.ResetToDefaults("base_");
    player.StartNewGame({.majorSkills = {test.a, test.b, Skill::Repair, Skill::Alchemy,
                                         Skill::Disarm, Skill::Stealth}});
    EXPECT_EQ(NameIn(EquipSlot::Weapon) + "+" + NameIn(EquipSlot::OffHand), test.hands);
    EXPECT_EQ(player.GetInventory().GetCount(), test.carried) << test.hands;
  }
}

}  // namespace
