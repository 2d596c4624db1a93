// Items, and the recipes that brew them.

#include <array>

#include "pack/world/effects.h"
#include "pack/world/fields.h"
#include "pack/world/records.h"
#include "world/map/bit_field.h"

namespace pack {
namespace {

// One word for the "kind" of an item, with the category and subtype that it stands for. The
// subtype is a plain byte because every category has its own enum for it. ChooseRow needs no more
// than the `word` of a row, so this table works with it although it has no `value`.
struct ItemKind {
  std::string_view word;
  ItemCategory category;
  uint8_t subtype;
};

// Takes the subtype as any of the enums and stores it as a byte. Kinds such as "mortar" or "gem",
// which name no subtype, get kOnlySubtype.
template <class Subtype = uint8_t>
constexpr ItemKind Row(std::string_view word, ItemCategory category,
                       Subtype subtype = kOnlySubtype) {
  return {word, category, static_cast<uint8_t>(subtype)};
}

using enum ItemCategory;

// Armour is heavy unless the item says that it is light.
constexpr std::array kItemKinds = {
    Row("short sword", Weapon, WeaponType::ShortSword),
    Row("long sword", Weapon, WeaponType::LongSword),
    Row("mace", Weapon, WeaponType::Mace),
    Row("axe", Weapon, WeaponType::Axe),
    Row("war hammer", Weapon, WeaponType::Hammer),
    Row("club", Weapon, WeaponType::Club),
    Row("staff", Weapon, WeaponType::MagicStaff),
    Row("throwing", Weapon, WeaponType::Throwing),
    Row("short bow", Weapon, WeaponType::ShortBow),
    Row("long bow", Weapon, WeaponType::LongBow),
    Row("arrows", Weapon, WeaponType::Quiver),
    Row("crossbow", Weapon, WeaponType::Crossbow),
    Row("bolts", Weapon, WeaponType::BoltQuiver),
    Row("shield", HeavyArmor, ArmorType::Shield),
    Row("pants", HeavyArmor, ArmorType::Pants),
    Row("body", HeavyArmor, ArmorType::Body),
    Row("helm", HeavyArmor, ArmorType::Helm),
    Row("gauntlets", HeavyArmor, ArmorType::Gauntlets),
    Row("boots", HeavyArmor, ArmorType::Boots),
    Row("cloak", HeavyArmor, ArmorType::Cloak),
    Row("belt", HeavyArmor, ArmorType::Belt),
    Row("amulet", Accessory, AccessoryType::Amulet),
    Row("ring", Accessory, AccessoryType::Ring),
    Row("book", Book, BookType::Book),
    Row("letter", Book, BookType::Letter),
    Row("map", Book, BookType::Map),
    Row("mortar", Alchemy),
    Row("ingredient", Ingredient),
    Row("potion", Potion),
    Row("scroll", Magic, MagicType::Scroll),
    Row("spellbook", Magic, MagicType::Spellbook),
    Row("blank scroll", Magic, MagicType::BlankScroll),
    Row("wand", Magic, MagicType::Wand),
    Row("empty wand", Magic, MagicType::EmptyWand),
    Row("money", Money),
    Row("key", Key, KeyType::Key),
    Row("lockpick", Key, KeyType::Lockpick),
    Row("repair hammer", Repair),
    Row("oddment", Miscellaneous),
    Row("food", Comestible, ComestibleType::Food),
    Row("water", Comestible, ComestibleType::Water),
    Row("gem", Gem),
    Row("card", Card),
};

// The words for what a shop deals in. They are coarser than the item kinds, and heavy and light
// armour are separate here, whereas an item gets its light armour through a flag. Money has no
// word, so a shop list cannot name it.
constexpr auto kGoods = std::to_array<Choice<ItemCategory>>({{"weapons", Weapon},
                                                             {"heavy armour", HeavyArmor},
                                                             {"light armour", LightArmor},
                                                             {"accessories", Accessory},
                                                             {"books", Book},
                                                             {"mortars", Alchemy},
                                                             {"ingredients", Ingredient},
                                                             {"potions", Potion},
                                                             {"magic", Magic},
                                                             {"keys", Key},
                                                             {"hammers", Repair},
                                                             {"oddments", Miscellaneous},
                                                             {"food", Comestible},
                                                             {"gems", Gem},
                                                             {"cards", Card}});

// The word "light" serves two purposes: on armour ReadKind turns it into a category, and on other
// items it stays a flag.
constexpr auto kItemFlags = std::to_array<Choice<ItemFlag>>({{"homemade", ItemFlag::Homemade},
                                                             {"light", ItemFlag::LightWeapon},
                                                             {"not for sale", ItemFlag::NotForSale},
                                                             {"rotten", ItemFlag::Rotten},
                                                             {"no use", ItemFlag::NoUse}});

// There is no word for the neutral case; an item without the key gets Alignment::None in ReadItem.
constexpr auto kAlignments =
    std::to_array<Choice<Alignment>>({{"good", Alignment::Good}, {"evil", Alignment::Evil}});

// Sets category, subtype and flags together, since the final category depends on the flags. Boots
// flagged "light" start as HeavyArmor with LightWeapon set and end as LightArmor with that flag
// cleared. A short sword flagged "light" keeps both its category and its flag.
void ReadKind(const Record& record, SItemType& item) {
  const ItemKind& kind = ChooseRow(record["kind"].Text(), kItemKinds, record["kind"]);
  item.category = kind.category;
  item.subtype = kind.subtype;
  item.flags = static_cast<uint8_t>(ChooseFlags(record["flags"], kItemFlags));
  // Asks the item itself, so the category and the flags must be assigned before this.
  if (item.IsArmor() && item.Has(ItemFlag::LightWeapon)) {
    item.category = LightArmor;
    // The category now tells that the armour is light, so the flag is taken back and does not mark
    // armour as a light weapon.
    SetFlag(item.flags, ItemFlag::LightWeapon, false);
  }
}

// An absent key leaves the default of SItemType in place, except for the class, which is written
// as 0. A number that does not fit the type of its field is an error at that key and is not cut
// short.
void ReadFigures(const Record& record, SItemType& item) {
  ReadNumber(record["price"], item.price);
  ReadNumber(record["weight"], item.weight);
  ReadRange(record["damage"], item.minDamage, item.maxDamage);
  ReadNumber(record["armour"], item.armorClass);
  ReadNumber(record["outfit"], item.outfit);
  ReadNumber(record["capacity"], item.enchantCapacity);
  ReadNumber(record["durability"], item.maxValue);
  // Both ends are allowed, so classes run from 0 up to and including kLootClassCount.
  item.lootClass = static_cast<uint8_t>(ReadInRange(record["class"], 0, kLootClassCount, 0));
  ReadNumber(record["tickets"], item.lootWeight);
}

// Splits a growth over two fields: "10+0.5" gives a base of 10 and 50 hundredths for each point of
// skill. An absent key counts as "0" and clears both.
void ReadGrowth(const YamlNode& source, uint16_t& base, int16_t& perSkill) {
  const Growth growth = ParseGrowth(source.Text("0"), source);
  // ParseGrowth allows a negative base, which the unsigned field cannot hold, so the base is
  // checked again. The hundredths already fit int16_t and need no more than a cast.
  base = Narrowed<uint16_t>(growth.base, source);
  perSkill = static_cast<int16_t>(growth.hundredths);
}

}  // namespace

// Joins the bits of the listed categories. A category named twice changes nothing, and a list
// without items leaves the mask at 0.
uint16_t ReadShopMask(const YamlNode& categories) {
  uint16_t mask = 0;
  for (const std::string& word : ReadPhrases(categories)) {
    mask |= GetShopMask(ChooseRow(word, kGoods, categories).value);
  }
  return mask;
}

// Builds the item on the stack and hands it over at the end, so a record that fails halfway adds
// no item to the world. Names of looks, palettes and spells go through the catalogue, with the
// place where they were used.
void ReadItem(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"name", "kind", "look", "palette", "hand palette", "price", "weight",
                           "damage", "armour", "outfit", "capacity", "durability", "class",
                           "tickets", "flags", "alignment", "effects", "text", "shows"});
  Catalogue& names = build.names;
  SItemType item{SName(record.name)};
  item.lookName = names.Use(Kind::Look, record["look"].Text(), record["look"].Where());
  item.displayName = ShownText(record["name"].Text(), record["name"]);
  item.readText = ReadShownText(record["text"]);
  item.iconPalette = names.Use(Kind::Palette, record["palette"]);
  item.fpsPalette = names.Use(Kind::Palette, record["hand palette"]);
  item.auxText2 = names.Use(Kind::Spell, record["shows"]);
  item.alignment = Choose(record["alignment"], kAlignments, Alignment::None);
  ReadKind(record, item);
  ReadFigures(record, item);
  if (record["effects"]) {
    // The way to describe effects is asked of the item, so this comes after ReadKind has given it
    // its category, subtype and flags.
    item.effects = SEffectList{ReadEffects(record["effects"], item.GetDescriptionMode(), names)};
  }
  build.ContentOf(record).itemTypes.types.Insert(std::move(item));
}

// Reads what a potion needs, then what it makes. The strength and the turns of the result come
// from the recipe's own growths and not from the effects listed under "from".
void ReadRecipe(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"from", "makes", "difficulty", "strength", "turns"});
  SPotionRecipe recipe{SName(record.name)};
  const std::vector<SEffect> needs =
      ReadEffects(record["from"], DescriptionMode::Ingredient, build.names);
  // The slots are an array of fixed size, so the count must be checked before the loop below
  // writes to them.
  if (needs.empty() || needs.size() > recipe.slots.size()) {
    record["from"].Fail("a recipe is made from one to three effects");
  }
  for (size_t i = 0; i < needs.size(); ++i) {
    // Takes over what identifies the effect. Slots past the last need keep their defaults.
    recipe.slots[i] = {needs[i].kind, needs[i].index, needs[i].text};
  }
  recipe.resultName = build.names.Use(Kind::Item, record["makes"].Text(), record["makes"].Where());
  ReadNumber(record["difficulty"], recipe.difficulty);
  ReadGrowth(record["strength"], recipe.magnitudeBase, recipe.magnitudePerSkill);
  ReadGrowth(record["turns"], recipe.durationBase, recipe.durationPerSkill);
  build.ContentOf(record).recipes.Insert(std::move(recipe));
}

}  // namespace pack
