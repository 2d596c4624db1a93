#pragma once

#include <cstdint>
#include <string_view>

#include "data/tables/character_ids.h"

enum class ItemCategory : uint8_t {
  None,
  Weapon,
  HeavyArmor,
  LightArmor,
  Accessory,
  Book,
  Alchemy,
  Ingredient,
  Potion,
  Magic,
  Money,
  Key,
  Repair,
  Miscellaneous,
  Comestible,
  Gem,
  Card,
};
inline constexpr int kItemCategoryCount = 16;  // Not counting None.
inline constexpr auto kAllItemCategories = EnumeratorsFromOne<ItemCategory, kItemCategoryCount>();

// The subtypes of the categories that have several; ask for one with SItemType::Is.
enum class WeaponType : uint8_t {
  Hand,
  ShortSword,
  LongSword,
  Mace,
  Axe,
  Hammer,
  Club,
  MagicStaff,
  Throwing,
  ShortBow,
  LongBow,
  Quiver,
  Crossbow,
  BoltQuiver,
};
enum class ArmorType : uint8_t { Shield = 1, Pants, Body, Helm, Gauntlets, Boots, Cloak, Belt };
enum class AccessoryType : uint8_t { Amulet = 1, Ring };
enum class BookType : uint8_t { Book = 1, Letter, Map };
enum class MagicType : uint8_t { Scroll = 1, Spellbook, BlankScroll, Wand, EmptyWand };
enum class KeyType : uint8_t { Key = 1, Lockpick };
enum class ComestibleType : uint8_t { Food = 1, Water };

// The subtype of every other category: the mortar, the repair hammer, the gem.
inline constexpr uint8_t kOnlySubtype = 1;

// The bits of SItemType::flags.
enum class ItemFlag : uint8_t {
  Homemade = 0x01,
  LightWeapon = 0x02,
  NotForSale = 0x04,
  Rotten = 0x08,  // Food or water that only the undead can take.
  NoUse = 0x10,
};

// What a weapon, armour or accessory asks of its wearer.
enum class Alignment : uint8_t { None, Good, Evil };

enum class EquipSlot : uint8_t {
  None,
  Helm,
  Cloak,
  Amulet,
  Body,
  Weapon,
  OffHand,  // The second weapon or the shield.
  Belt,
  FirstRing,
  SecondRing,
  Pants,
  Boots,
  Quiver,
  Gauntlets,
};
inline constexpr int kEquipSlotCount = 13;  // Not counting None.
inline constexpr auto kAllEquipSlots = EnumeratorsFromOne<EquipSlot, kEquipSlotCount>();

// Random loot and shop stock come in the classes 1..kLootClassCount; class 0 is never drawn.
inline constexpr int kLootClassCount = 6;

// Both give "?" for a number that names nothing.
std::string_view GetCategoryName(ItemCategory category);
std::string_view GetSubtypeName(ItemCategory category, int subtype);

// The category's bit in a merchant's mask; money has none.
uint16_t GetShopMask(ItemCategory category);
// The base number of items of the category that a merchant stocks.
int GetShopStock(ItemCategory category);
