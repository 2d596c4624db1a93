/*
 * Turns a container's items into the sorted cells of a grid and works out what each cell shows.
 * MakeItemCells filters each item, marks it, and then either adds it to an equal stack or opens a
 * new cell, priced only if the listing has a price factor. The cells hold pointers to the
 * container's items, so they are usable only while those items stay where they are.
 */
#include "game/widgets/item_cells.h"

#include <algorithm>

#include "core/containers/quick_sort.h"
#include "core/text/text.h"
#include "data/people/npc.h"
#include "data/player/player.h"

namespace {

constexpr int kAmmunitionPerPrice = 12;
constexpr int kPlainPriceFactor = 10;

EquipMark MarkOf(const SItem& item, const ItemListing& listing, const SPlayer& player) {
  if (listing.foreign || listing.priceFactor || !item.type->IsEquipment()) return EquipMark::None;
  if (player.IsEquipped(item)) return EquipMark::Equipped;
  return player.CanEquip(item) ? EquipMark::Equippable : EquipMark::Unequippable;
}

// Null for an item that needs a cell of its own, as whatever is worn does.
SItemSlotInfo* FindCell(std::vector<SItemSlotInfo>& cells, const SItem& item, EquipMark mark) {
  // A worn item never joins a stack, and the test of cell.mark below keeps later equal items from
  // joining a worn one. Three equal swords, one of them worn, give two cells.
  if (mark == EquipMark::Equipped) return nullptr;
  const auto found = std::ranges::find_if(cells, [&item](const SItemSlotInfo& cell) {
    const SItem& first = cell.Item();
    return cell.mark != EquipMark::Equipped && first.type == item.type &&
           first.value == item.value && first.effects == item.effects;
  });
  return found == cells.end() ? nullptr : &*found;
}

// Potions come before their ingredients.
int RankOf(ItemCategory category) {
  // The two categories swap ranks, so each still has a number of its own and the other categories
  // keep their order.
  if (category == ItemCategory::Potion) return static_cast<int>(ItemCategory::Ingredient);
  if (category == ItemCategory::Ingredient) return static_cast<int>(ItemCategory::Potion);
  return static_cast<int>(category);
}

// Negative when the first cell comes earlier. Category decides, then subtype, then the displayed
// name.
int CompareCells(const SItemSlotInfo& first, const SItemSlotInfo& second) {
  const SItemType& a = first.Type();
  const SItemType& b = second.Type();
  if (a.category != b.category) return RankOf(a.category) - RankOf(b.category);
  if (a.subtype != b.subtype) return a.subtype - b.subtype;
  return CompareText(a.displayName, b.displayName);
}

}  // namespace

// Both kinds of armour share a filter, as do alchemy and ingredients. A category without a case
// here ends up under Other.
ItemFilter FilterOf(ItemCategory category) {
  switch (category) {
    case ItemCategory::None: return ItemFilter::All;
    case ItemCategory::Weapon: return ItemFilter::Weapons;
    case ItemCategory::HeavyArmor:
    case ItemCategory::LightArmor: return ItemFilter::Armor;
    case ItemCategory::Accessory: return ItemFilter::Accessories;
    case ItemCategory::Book: return ItemFilter::Books;
    case ItemCategory::Alchemy:
    case ItemCategory::Ingredient: return ItemFilter::Alchemy;
    case ItemCategory::Potion: return ItemFilter::Potions;
    case ItemCategory::Magic: return ItemFilter::Magic;
    default: return ItemFilter::Other;
  }
}

bool PassesFilter(const SItemType& type, ItemFilter filter) {
  return filter == ItemFilter::All || filter == FilterOf(type.category) ||
         (filter == ItemFilter::Books && type.Is(MagicType::Spellbook));
}

ItemEmphasis EmphasisOf(const SItem& item) {
  // Tested first, so a magic item that cannot be sold counts as NotForSale.
  if (item.type->Has(ItemFlag::NotForSale)) return ItemEmphasis::NotForSale;
  return item.type->IsEquipment() && item.GetEffects() ? ItemEmphasis::Magic : ItemEmphasis::None;
}

int GetShopPrice(const SItem& item, bool foreign, int priceFactor, const SPlayer& player,
                 const GameContent& content) {
  const SItemType& type = *item.type;
  // A negative value counts as 0. The 64-bit type keeps the products below from overflowing before
  // they are saturated.
  int64_t price = std::max(item.GetValue(content), 0);
  // Here the value is the number of pieces and the price is that of twelve: at a price of 5, 24
  // pieces cost 5 * 24 / 12 = 10.
  if (type.IsAmmunition()) price = SaturateTo<int>(price * item.value / kAmmunitionPerPrice);
  if (foreign) {
    // A factor of 15 turns 100 into 150, which the player's trade value then adjusts.
    return player.GetTradeValue(SaturateTo<int>(price * priceFactor / kPlainPriceFactor),
                                Trade::PlayerPays);
  }
  // The merchant's factor plays no part in a sale by the player. From a price of 100, a book or
  // spellbook starts at 25 and anything else at 50, both before the trade adjustment.
  const bool teaches = type.Is(MagicType::Spellbook) || type.Is(BookType::Book);
  return player.GetTradeValue(static_cast<int>(price / (teaches ? 4 : 2)), Trade::PlayerIsPaid);
}

std::vector<SItemSlotInfo> MakeItemCells(SItemContainer& container, const ItemListing& listing,
                                         const SPlayer& player, const GameContent& content) {
  std::vector<SItemSlotInfo> cells;
  for (SItem& item : container) {
    if (!PassesFilter(*item.type, listing.filter)) continue;
    if (listing.buyer && !listing.buyer->Trades(item.type->category)) continue;
    const EquipMark mark = MarkOf(item, listing, player);
    if (SItemSlotInfo* stack = FindCell(cells, item, mark)) {
      stack->items.push_back(&item);
      continue;
    }
    // This reference and the pointer from FindCell hold only until the next emplace_back, which
    // may move the cells.
    SItemSlotInfo& cell = cells.emplace_back();
    cell.items = {&item};
    cell.emphasis = EmphasisOf(item);
    cell.mark = mark;
    if (listing.priceFactor) {
      // The first item's price serves the whole stack, since stacked items agree in type, value
      // and effects.
      cell.price = GetShopPrice(item, listing.foreign, *listing.priceFactor, player, content);
    }
  }
  QuickSort(cells, CompareCells);
  return cells;
}
