/*
 * Tests how a pack turns into what the player sees: cells for the item screens and shops, shop
 * prices, and rows for magic items. The helpers reduce cells and rows to short texts, so that a
 * test can compare a whole listing, order included, in one check. Items are defined afresh in each
 * test and altered after they are added, which is how items of one type come to differ.
 */
#include "game/widgets/item_cells.h"

#include "data/people/npc.h"
#include "game/widgets/magic_item_rows.h"
#include "support/player_fixture.h"

namespace {

using testing::ElementsAre;

class ItemCellsTest : public PlayerFixture {
 protected:
  std::vector<SItemSlotInfo> Cells(const ItemListing& listing = {}) {
    return MakeItemCells(player.GetInventory(), listing, player, content);
  }
  // Each cell as its name and count.
  Texts Shown(const ItemListing& listing = {}) {
    Texts shown;
    for (const SItemSlotInfo& cell : Cells(listing)) {
      shown.push_back(FormatText("%s %d", cell.Type().displayName, cell.Count()));
    }
    return shown;
  }
  // The number after "at" is the row's data, the position in the pack of the item the row stands
  // for.
  Texts MagicRows(UnusableScrolls unusable = UnusableScrolls::Listed) {
    Texts rows;
    for (const SDialogListItem& row : MakeMagicItemRows(player, content, unusable)) {
      rows.push_back(FormatText("%s at %d", row.text, row.data));
    }
    return rows;
  }
  static SEffectList Casting(std::string spell, int16_t charges = 0) {
    return {{{.kind = EffectKind::CastSpell,
              .magnitude = charges,
              .useClass = UseClass::OnUse,
              .text = std::move(spell)}}};
  }
};

// Items of one type share a cell when both value and effects match. The three plain rings stack
// and so do the two with spell "a"; a different value or spell keeps a ring apart. The order among
// cells of one name is left open.
TEST_F(ItemCellsTest, OnlyEqualItemsStack) {
  const SItemType& ring = DefineItem("Ring", ItemCategory::Accessory, AccessoryType::Ring);
  player.AddItems(ring, 3);
  player.AddItems(ring, 1)->value = 7;
  player.AddItems(ring, 1)->effects = Casting("a");
  player.AddItems(ring, 1)->effects = Casting("a");
  player.AddItems(ring, 1)->effects = Casting("b");
  EXPECT_THAT(Shown(), testing::UnorderedElementsAre("Ring 3", "Ring 1", "Ring 2", "Ring 1"));
}

TEST_F(ItemCellsTest, WornItemHasItsOwnCellWhereverItLies) {
  const SItemType& sword = DefineItem("Sword", ItemCategory::Weapon, WeaponType::LongSword);
  player.AddItems(sword, 1);
  const SItem& worn = Wear(sword);
  player.AddItems(sword, 1);
  for (const SItemSlotInfo& cell : Cells()) {
    // Cells are told apart by the address of their item, as the three swords are otherwise alike.
    const bool isWorn = &cell.Item() == &worn;
    EXPECT_EQ(cell.mark, isWorn ? EquipMark::Equipped : EquipMark::Equippable);
    // The unworn swords lie on either side of the worn one in the pack and must still be joined
    // into one cell.
    EXPECT_EQ(cell.Count(), isWorn ? 1 : 2);
  }
  // With a price factor the worn sword is no longer kept apart.
  EXPECT_THAT(Shown({.priceFactor = 10}), ElementsAre("Sword 3"));
}

TEST_F(ItemCellsTest, CellsAreSortedAndFiltered) {
  player.AddItems(DefineItem("Tome", ItemCategory::Magic, MagicType::Spellbook), 1);
  player.AddItems(DefineItem("Scroll", ItemCategory::Magic, MagicType::Scroll), 1);
  player.AddItems(DefineItem("Herb", ItemCategory::Ingredient, kOnlySubtype), 1);
  player.AddItems(DefineItem("ale", ItemCategory::Potion, kOnlySubtype), 1);
  player.AddItems(DefineItem("Wine", ItemCategory::Potion, kOnlySubtype), 1);
  player.AddItems(DefineItem("Note", ItemCategory::Book, BookType::Letter), 1);
  // The kind of item counts before the name, so Wine precedes Herb. Within a kind capitals come
  // before small letters, which puts Wine ahead of ale.
  EXPECT_THAT(Shown(), ElementsAre("Note 1", "Wine 1", "ale 1", "Herb 1", "Scroll 1", "Tome 1"));
  // The filter goes by use rather than category: the spellbook belongs to Magic but is listed with
  // the letter.
  EXPECT_THAT(Shown({.filter = ItemFilter::Books}), ElementsAre("Note 1", "Tome 1"));

  SNpc herbalist;
  herbalist.categories = GetShopMask(ItemCategory::Ingredient);
  EXPECT_THAT(Shown({.buyer = &herbalist}), ElementsAre("Herb 1"));
}

TEST_F(ItemCellsTest, ShopPricesFollowFactorKindAndUnits) {
  // The subtype is auto because each category has its own enum for it.
  const auto priced = [this](ItemCategory category, auto subtype) -> SItem& {
    SItemType& type = DefineItem("Ware", category, subtype);
    type.price = 1200;
    return *player.AddItems(type, 1);
  };
  // Runs the expected value through the player's own bargaining, so the figures below do not
  // depend on his skill.
  const auto expectPrice = [this](const SItem& item, bool foreign, int beforeBargaining) {
    EXPECT_EQ(
        GetShopPrice(item, foreign, 12, player, content),
        player.GetTradeValue(beforeBargaining, foreign ? Trade::PlayerPays : Trade::PlayerIsPaid));
  };
  const SItem& gem = priced(ItemCategory::Gem, kOnlySubtype);
  // The shop's goods cost 1200 * 12 / 10 = 1440. The player's own gem brings half its price and
  // the book a quarter, without the factor.
  expectPrice(gem, true, 1440);
  expectPrice(gem, false, 600);
  expectPrice(priced(ItemCategory::Book, BookType::Book), false, 300);
  SItem& arrows = priced(ItemCategory::Weapon, WeaponType::Quiver);
  // For a quiver the value counts arrows, and six of them bring half of what the gem does.
  arrows.value = 6;
  expectPrice(arrows, false, 300);
}

TEST_F(ItemCellsTest, MagicRowsGroupScrollsBySpellAndCountCharges) {
  DefineSpell("Bolt");
  DefineSpell("Spark");
  DefineSpell("Wither", {}, SpellSchool::Undead);
  SItemType& blank = DefineItem("Blank", ItemCategory::Magic, MagicType::BlankScroll);
  SItemType& wand = DefineItem("Rod", ItemCategory::Magic, MagicType::Wand);
  wand.effects = Casting("Bolt", 5);
  // The rods take positions 0 to 2 and the scrolls 3 to 6. The two Bolt scrolls become one row at
  // 3, the first of them, while rods with different charges keep separate rows.
  for (const uint16_t charges : {5, 4, 0}) player.AddItems(wand, 1)->value = charges;
  for (const char* spell : {"Bolt", "Spark", "Bolt", "Wither"}) {
    player.AddItems(blank, 1)->effects = Casting(spell);
  }
  player.AddItems(blank, 1);
  player.AddItems(DefineItem("Stick", ItemCategory::Magic, MagicType::EmptyWand), 1);

  // The rod without charges, the undead spell, the blank scroll and the empty wand get no row. The
  // first literal is split because B is a hex digit, and "\xB5Bolt" would read it as part of the
  // escape.
  EXPECT_THAT(MagicRows(),
              ElementsAre("\xB5"
                          "Bolt (2) at 3",
                          "\xB5Spark at 4", "\xB6Rod (5 ch) at 0", "\xB6Rod (4/5 ch) at 1"));
  // Both types are now barred from use. By default all four rows remain, and leaving out unusable
  // scrolls keeps two.
  blank.flags = wand.flags = static_cast<uint8_t>(ItemFlag::NoUse);
  EXPECT_EQ(MagicRows().size(), 4U);
  EXPECT_EQ(MagicRows(UnusableScrolls::LeftOut).size(), 2U);
}

}  // namespace
