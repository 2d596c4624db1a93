/*
 * Derives an item type's damage, armour, price, skills and description mode from its stored base
 * values and an item's current value. The Is tests carry most of the rules, so a change to one can
 * reach several of these results. An item's own effects take the place of the type's, and GetValue
 * prices whichever list GetEffects picks. Serialize runs one field sequence for reading and
 * writing, with the version deciding which fields are present.
 */
#include "data/items/item_type.h"

#include <algorithm>
#include <limits>

#include "data/items/item.h"
#include "data/tables/content_table.h"

namespace {

constexpr uint8_t kItemTypeTag = 21;
constexpr int kFirstVersionWithSpareText = 62;
constexpr int kLastVersionWithSpareText = 72;
constexpr int kVersionWithOutfit = 64;
constexpr int kVersionWithLootWeight = 85;
constexpr int kVersionWithAuxText2 = 114;

// From half condition upward an item gets one point more than its share.
int ScaleByCondition(int base, int64_t value, int maxValue) {
  if (maxValue == 0) return base;
  const int64_t bonus = 2 * value >= maxValue ? 1 : 0;
  // The cap keeps the bonus from lifting an item above its base. With base 10 and maxValue 1000,
  // value 499 gives 4, 500 gives 5 + 1 = 6, and 1000 gives 11, cut to 10.
  return static_cast<int>(std::min<int64_t>(value * base / maxValue + bonus, base));
}

DescriptionMode WeaponMode(const SItemType& type) {
  if (type.Is(WeaponType::MagicStaff)) return DescriptionMode::Staff;
  if (type.IsAmmunition()) return DescriptionMode::Missile;
  if (type.Is(WeaponType::ShortBow) || type.Is(WeaponType::LongBow)) return DescriptionMode::Bow;
  return DescriptionMode::Weapon;
}

DescriptionMode MagicMode(const SItemType& type) {
  if (type.IsScroll()) return DescriptionMode::Scroll;
  if (type.IsWand()) return DescriptionMode::Wand;
  return type.Is(MagicType::Spellbook) ? DescriptionMode::Spellbook : DescriptionMode::None;
}

}  // namespace

bool SItemType::IsArmor() const {
  return Is(ItemCategory::HeavyArmor) || Is(ItemCategory::LightArmor);
}

bool SItemType::IsEquipment() const {
  return Is(ItemCategory::Weapon) || IsArmor() || Is(ItemCategory::Accessory);
}

bool SItemType::IsAmmunition() const {
  return Is(WeaponType::Throwing) || Is(WeaponType::Quiver) || Is(WeaponType::BoltQuiver);
}

bool SItemType::IsLauncher() const {
  return Is(WeaponType::ShortBow) || Is(WeaponType::LongBow) || Is(WeaponType::Crossbow);
}

bool SItemType::IsWand() const { return Is(MagicType::Wand) || Is(MagicType::EmptyWand); }

bool SItemType::IsScroll() const { return Is(MagicType::Scroll) || Is(MagicType::BlankScroll); }

bool SItemType::IsBlank() const { return Is(MagicType::BlankScroll) || Is(MagicType::EmptyWand); }

bool SItemType::WearsOut() const {
  // Ammunition is left out because its value counts units, so a half-empty quiver must not pass
  // for a worn one.
  return (Is(ItemCategory::Weapon) && !IsAmmunition()) || IsArmor() || Is(ItemCategory::Alchemy) ||
         Is(ItemCategory::Repair) || Is(KeyType::Lockpick);
}

int SItemType::GetMinDamage(int value) const {
  // Scaled by a count of 5 units against a maxValue of 1000, a base of 8 would drop to 0, so
  // ammunition keeps its full damage.
  return IsAmmunition() ? minDamage : ScaleByCondition(minDamage, value, maxValue);
}

int SItemType::GetMaxDamage(int value) const {
  return IsAmmunition() ? maxDamage : ScaleByCondition(maxDamage, value, maxValue);
}

int SItemType::GetArmorClass(int value) const {
  return Is(ItemCategory::Accessory) ? armorClass : ScaleByCondition(armorClass, value, maxValue);
}

int SItemType::GetOutfitValue(int value) const {
  return Is(ItemCategory::Accessory) ? outfit : ScaleByCondition(outfit, value, maxValue);
}

int SItemType::GetCondition(int value) const {
  // Rounds down, so 999 of 1000 gives 99.
  return maxValue == 0 ? 100 : value * 100 / maxValue;
}

TrainedSkills SItemType::GetSkills() const {
  if (Is(ItemCategory::HeavyArmor)) return {Skill::HeavyArmor};
  if (Is(ItemCategory::LightArmor)) return {Skill::LightArmor};
  if (!Is(ItemCategory::Weapon)) return {};
  return {Has(ItemFlag::LightWeapon) ? Skill::LightWeapon : Skill::HeavyWeapon,
          IsLauncher() || Is(WeaponType::Throwing) ? Skill::Accuracy : Skill::None};
}

DescriptionMode SItemType::GetDescriptionMode() const {
  switch (category) {
    case ItemCategory::Weapon: return WeaponMode(*this);
    case ItemCategory::HeavyArmor:
    case ItemCategory::LightArmor: return DescriptionMode::Armor;
    case ItemCategory::Accessory: return DescriptionMode::Accessory;
    case ItemCategory::Book: return DescriptionMode::Book;
    case ItemCategory::Ingredient: return DescriptionMode::Ingredient;
    case ItemCategory::Potion: return DescriptionMode::Potion;
    case ItemCategory::Magic: return MagicMode(*this);
    default: return DescriptionMode::None;
  }
}

const SEffectList* SItemType::GetEffects(const SItem* item) const {
  // An item's list replaces the type's outright, even when it is empty; the two are not merged.
  // The pointer leads into the item or the type and must not outlive it.
  if (item && item->effects) return &*item->effects;
  return effects ? &*effects : nullptr;
}

int SItemType::GetValue(const GameContent& content, const SItem* item) const {
  int64_t gold = price;
  // Wear scales the base price alone, before the enchantment is added: price 300 at 250 of 1000
  // becomes 75, and an enchantCapacity of 20 then makes 95. Wands do not wear out, so their value
  // acts here only through GetWandValue.
  if (item && WearsOut() && maxValue != 0) gold = gold * item->value / maxValue;
  const SEffectList* list = GetEffects(item);
  if (!list) {
    gold += enchantCapacity;
  } else {
    gold += item && IsWand() ? list->GetWandValue(content, item->value) : list->value;
  }
  return static_cast<int>(
      std::clamp<int64_t>(gold, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SItemType::Serialize(SStream& stream, int version) {
  stream.Tag(kItemTypeTag);
  stream.Name(name);
  stream.String(auxText);
  stream.String(lookName);
  stream.String(displayName);
  if (version >= kFirstVersionWithSpareText && version <= kLastVersionWithSpareText) {
    SerializeSpareText(stream);
  }
  stream.String(readText);
  stream.String(iconPalette);
  stream.String(fpsPalette);
  if (version >= kVersionWithAuxText2) stream.String(auxText2);

  bool hasEffects = effects.has_value();
  stream.Value8(hasEffects);
  // When reading, the flag can be set while the type has no list yet, so one is made to read into.
  // An empty list is stored as present, which keeps it distinct from none.
  if (hasEffects) (effects ? *effects : effects.emplace()).Serialize(stream, version);

  stream.Value32s(price);
  stream.Value16(weight);
  stream.Value16(minDamage);
  stream.Value16(maxDamage);
  stream.Value16(armorClass);
  stream.Value16(enchantCapacity);
  stream.Value16(maxValue);
  stream.Value8(lootClass);
  stream.Value8(category);
  stream.Value8(subtype);
  stream.Value8(alignment);
  stream.Value8(flags);
  if (version >= kVersionWithOutfit) stream.Value8(outfit);
  // Older worlds leave lootWeight as it stands, which is 1 in a new record and so a single loot
  // ticket.
  if (version >= kVersionWithLootWeight) stream.Value8(lootWeight);
}
