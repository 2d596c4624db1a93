#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/items/item.h"
#include "game/widgets/item_icon.h"

class SItemContainer;
class SPlayer;
struct GameContent;
struct SNpc;

// Saved games hold these numbers.
enum class ItemFilter { All, Weapons, Armor, Accessories, Books, Alchemy, Potions, Magic, Other };
inline constexpr int kItemFilterCount = 9;

ItemFilter FilterOf(ItemCategory category);
// Spellbooks pass as books too.
bool PassesFilter(const SItemType& type, ItemFilter filter);

// How an item's name and price stand out.
enum class ItemEmphasis { None, Magic, NotForSale };

ItemEmphasis EmphasisOf(const SItem& item);

// Which of a container's items a grid shows, and how.
struct ItemListing {
  ItemFilter filter = ItemFilter::All;
  bool foreign = false;         // The items are not the player's.
  const SNpc* buyer = nullptr;  // Leaves out what this person does not trade in.
  // In a shop, whose cells show prices: the merchant's factor in tenths.
  std::optional<int> priceFactor = std::nullopt;
};

// Only the player's own equipment has a mark, and not in a shop.
enum class EquipMark { None, Equipped, Equippable, Unequippable };

// One cell of an item grid: a stack of equal items.
struct SItemSlotInfo {
  std::vector<SItem*> items;  // Never empty. The first stands for the stack.
  ItemIcon icon;
  int price = 0;  // Of one item, after bargaining; only in a shop.
  ItemEmphasis emphasis = ItemEmphasis::None;
  EquipMark mark = EquipMark::None;

  SItem& Item() const { return *items.front(); }
  const SItemType& Type() const { return *items.front()->type; }
  int Count() const { return static_cast<int>(items.size()); }
};

// What one item costs at a merchant with this factor (in tenths), or what the player gets for it.
int GetShopPrice(const SItem& item, bool foreign, int priceFactor, const SPlayer& player,
                 const GameContent& content);

// The sorted cells, still without their icons.
std::vector<SItemSlotInfo> MakeItemCells(SItemContainer& container, const ItemListing& listing,
                                         const SPlayer& player, const GameContent& content);
