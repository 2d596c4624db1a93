#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/layouts/screen_type.h"
#include "core/names/name.h"
#include "data/items/item_kinds.h"
#include "data/magic/effect_list.h"

class SPlayer;
struct SItem;

struct DamageRange {
  int min = 0;
  int max = 0;

  bool operator==(const DamageRange&) const = default;
};

// The skills that using an item trains; None where there is no such skill.
struct TrainedSkills {
  Skill first = Skill::None;
  Skill second = Skill::None;
};

// Who reads an item's description, and on what screen.
struct ItemReader {
  const GameContent& content;
  const SPlayer& player;
  ScreenType screenType;
};

// One kind of thing that can be carried. A `value` below is that of an SItem of the type.
struct SItemType {
  SName name;
  std::string lookName;  // The SItemLook that names its pictures.
  std::string displayName;
  std::string readText;
  std::string iconPalette;
  std::string fpsPalette;
  std::string auxText;                 // Stored, but no rule reads it.
  std::string auxText2;                // The spell whose look and sound go with drinking a potion.
  std::optional<SEffectList> effects;  // An empty list is not the same as none: see GetValue.
  int32_t price = 0;
  uint16_t weight = 0;  // In hundredths.
  uint16_t minDamage = 0;
  uint16_t maxDamage = 0;
  uint16_t armorClass = 0;
  uint16_t enchantCapacity = 0;
  uint16_t maxValue = 1000;    // Full condition. With 0 the type is always as good as new.
  uint16_t groundPicture = 0;  // Not stored: see SItemTypeTable::BuildIndexes.
  uint8_t outfit = 0;
  uint8_t lootClass = 0;  // 0 is never drawn at random.
  uint8_t lootWeight = 1;
  ItemCategory category = ItemCategory::None;
  uint8_t subtype = 0;
  Alignment alignment = Alignment::None;
  uint8_t flags = 0;  // ItemFlag bits.

  bool Has(ItemFlag flag) const { return (flags & static_cast<uint8_t>(flag)) != 0; }
  bool Is(ItemCategory wanted) const { return category == wanted; }
  // Each of these tests the category as well as the subtype.
  bool Is(WeaponType type) const { return Is(ItemCategory::Weapon) && HasSubtype(type); }
  bool Is(ArmorType type) const { return IsArmor() && HasSubtype(type); }
  bool Is(AccessoryType type) const { return Is(ItemCategory::Accessory) && HasSubtype(type); }
  bool Is(BookType type) const { return Is(ItemCategory::Book) && HasSubtype(type); }
  bool Is(MagicType type) const { return Is(ItemCategory::Magic) && HasSubtype(type); }
  bool Is(KeyType type) const { return Is(ItemCategory::Key) && HasSubtype(type); }
  bool Is(ComestibleType type) const { return Is(ItemCategory::Comestible) && HasSubtype(type); }

  bool IsArmor() const;       // Heavy or light.
  bool IsEquipment() const;   // A weapon, armour or an accessory.
  bool IsAmmunition() const;  // Throwing weapons and both quivers: their value counts units.
  bool IsLauncher() const;    // Both bows and the crossbow.
  bool IsWand() const;        // Empty wands too.
  bool IsScroll() const;      // Blank scrolls too.
  bool IsBlank() const;       // A blank scroll or an empty wand.
  bool WearsOut() const;      // Its condition is shown, and scales its price.

  int GetWeight() const { return weight; }
  // These four fall with the item's condition.
  int GetMinDamage(int value) const;
  int GetMaxDamage(int value) const;
  int GetArmorClass(int value) const;
  int GetOutfitValue(int value) const;
  // The condition in percent.
  int GetCondition(int value) const;
  // What the player deals with this weapon, by skills, attributes and curse.
  DamageRange GetPlayerDamage(const SPlayer& player, int value, bool offHand) const;
  TrainedSkills GetSkills() const;
  DescriptionMode GetDescriptionMode() const;

  // In the rest, `item` is an item of this type, or null to ask about the type itself.

  // The item's own effects if it has any list, else the type's; null when neither has one.
  const SEffectList* GetEffects(const SItem* item = nullptr) const;
  // The price in gold.
  int GetValue(const GameContent& content, const SItem* item = nullptr) const;
  // `bare` leaves out "Scroll of" and "Wand of".
  std::string GetName(const GameContent& content, const SItem* item = nullptr,
                      bool bare = false) const;
  // The text of the information box. `value` counts only without an item; `numbers` gives the
  // outfit value and the condition in figures.
  std::string BuildDescription(const ItemReader& reader, const SItem* item, int value,
                               bool numbers) const;
  void AppendEnchantability(std::string& out) const;

  void Serialize(SStream& stream, int version);

 private:
  template <class Subtype>
  bool HasSubtype(Subtype wanted) const {
    return subtype == static_cast<uint8_t>(wanted);
  }
};

// "broken" to "perfect".
std::string_view GetConditionName(const SItemType& type, int value);
// "plain" to "swell".
std::string_view GetOutfitClassName(int outfitValue);
