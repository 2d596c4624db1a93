/*
 * Answers what categories and subtypes are called and how merchants treat them, all from one
 * table. FactsOf finds the row by the category's number and sends unknown numbers to row 0, whose
 * "?" and zeros are the answer for them. The names are views of constant text, so they stay valid
 * for the whole run.
 */
#include "data/items/item_kinds.h"

#include <array>
#include <span>

namespace {

using Names = std::span<const std::string_view>;

// Weapon subtypes count from 0, so "hand" stands at the front without a "?".
constexpr std::string_view kWeapons[] = {
    "hand",       "short sword", "long sword", "mace",     "axe",    "hammer",   "club",
    "magicstaff", "throwing",    "short bow",  "long bow", "quiver", "crossbow", "bolt quiver"};
// Position 0 is a placeholder, as these subtypes count from 1: Shield is 1. Heavy and light armor
// share the list.
constexpr std::string_view kArmor[] = {"?",         "Shield", "Arm. pants", "Armor", "Helm",
                                       "Gauntlets", "Boots",  "Cloak",      "Belt"};
constexpr std::string_view kAccessories[] = {"?", "Amulet", "Ring"};
constexpr std::string_view kBooks[] = {"?", "Book", "Letter", "Map"};
constexpr std::string_view kAlchemyTools[] = {"?", "Mortar/pestle"};
constexpr std::string_view kIngredients[] = {"?", "Ingredient"};
constexpr std::string_view kPotions[] = {"?", "Potion"};
constexpr std::string_view kMagicItems[] = {"?",    "Scroll",    "Spellbook", "Blank scroll",
                                            "Wand", "Empty wand"};
constexpr std::string_view kMoney[] = {"?", "Money"};
constexpr std::string_view kKeys[] = {"?", "Key", "Lockpick"};
constexpr std::string_view kRepairTools[] = {"?", "Hammer"};
constexpr std::string_view kOddments[] = {"?", "Miscellanous"};
constexpr std::string_view kComestibles[] = {"?", "Food", "Water"};
constexpr std::string_view kGems[] = {"?", "Gem"};
constexpr std::string_view kCards[] = {"?", "Card"};

struct CategoryFacts {
  std::string_view name;
  Names subtypes;
  uint16_t shopMask;
  int shopStock;
};

// The rows must follow the order of ItemCategory, None included; a row out of place gives one
// category the facts of another. Each sold category has its own bit, and the bits pass over money:
// Magic has 0x0100, Key 0x0200.
constexpr std::array<CategoryFacts, kItemCategoryCount + 1> kCategories = {{
    {"?", {}, 0, 0},
    {"Weapon", kWeapons, 0x0001, 10},
    {"Heavy armor", kArmor, 0x0002, 10},
    {"Light armor", kArmor, 0x0004, 10},
    {"Accessory", kAccessories, 0x0008, 5},
    {"Book", kBooks, 0x0010, 10},
    {"Alchemy", kAlchemyTools, 0x0020, 1},
    {"Ingredient", kIngredients, 0x0040, 10},
    {"Potion", kPotions, 0x0080, 10},
    {"Magic", kMagicItems, 0x0100, 10},
    {"Money", kMoney, 0, 0},
    {"Key", kKeys, 0x0200, 5},
    {"Repair", kRepairTools, 0x0400, 5},
    {"Miscellanous", kOddments, 0x0800, 1},
    {"Comestible", kComestibles, 0x1000, 10},
    {"Gem", kGems, 0x2000, 5},
    {"Card", kCards, 0x4000, 5},
}};

const CategoryFacts& FactsOf(ItemCategory category) {
  // The enum's byte can hold numbers past Card, such as 17, which would read beyond the table.
  const auto number = static_cast<size_t>(category);
  return kCategories[number < kCategories.size() ? number : 0];
}

}  // namespace

std::string_view GetCategoryName(ItemCategory category) { return FactsOf(category).name; }

std::string_view GetSubtypeName(ItemCategory category, int subtype) {
  const Names names = FactsOf(category).subtypes;
  // Book has four names, so subtype 3 gives "Map" and 4 gives "?".
  return subtype >= 0 && subtype < std::ssize(names) ? names[subtype] : "?";
}

uint16_t GetShopMask(ItemCategory category) { return FactsOf(category).shopMask; }

int GetShopStock(ItemCategory category) { return FactsOf(category).shopStock; }
