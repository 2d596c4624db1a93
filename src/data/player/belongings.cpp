/*
 * Decides which slot an item goes to, moves items between slots and saves pack and slots together.
 * Slots hold pointers to items of the pack, so saving turns each into a position in the pack, and
 * loading turns the positions back once the items exist. Both Equip and loading go through Put,
 * which keeps an item in one slot at most.
 */
#include "data/player/belongings.h"

#include <utility>
#include <vector>

#include "data/items/item.h"
#include "data/items/item_type.h"
#include "data/player/player_format.h"

namespace {

constexpr auto kArmorSlots = std::to_array<std::pair<ArmorType, EquipSlot>>({
    {ArmorType::Shield, EquipSlot::OffHand},
    {ArmorType::Pants, EquipSlot::Pants},
    {ArmorType::Body, EquipSlot::Body},
    {ArmorType::Helm, EquipSlot::Helm},
    {ArmorType::Gauntlets, EquipSlot::Gauntlets},
    {ArmorType::Boots, EquipSlot::Boots},
    {ArmorType::Cloak, EquipSlot::Cloak},
    {ArmorType::Belt, EquipSlot::Belt},
});

}  // namespace

EquipSlot GetSlotFor(const SItemType& type, Hand hand) {
  const bool first = hand == Hand::First;
  // Quivers come before the weapon test, which would send one that also counts as a weapon to a
  // hand. Rings stand before the other accessories for the same reason.
  if (type.Is(WeaponType::Quiver) || type.Is(WeaponType::BoltQuiver)) return EquipSlot::Quiver;
  if (type.Is(ItemCategory::Weapon)) return first ? EquipSlot::Weapon : EquipSlot::OffHand;
  if (type.Is(AccessoryType::Ring)) return first ? EquipSlot::FirstRing : EquipSlot::SecondRing;
  if (type.Is(ItemCategory::Accessory)) return EquipSlot::Amulet;
  for (const auto& [armor, slot] : kArmorSlots) {
    if (type.Is(armor)) return slot;
  }
  return EquipSlot::None;
}

int Belongings::GetWeight() const {
  int weight = 0;
  for (const SItem& item : pack_) weight += item.type->GetWeight();
  return weight;
}

EquipSlot Belongings::FindSlot(const SItem& item) const {
  for (const EquipSlot slot : kAllEquipSlots) {
    if (GetEquipped(slot) == &item) return slot;
  }
  return EquipSlot::None;
}

bool Belongings::HoldsLauncher() const {
  const SItem* weapon = GetEquipped(EquipSlot::Weapon);
  return weapon && weapon->type->IsLauncher();
}

SItem* Belongings::GetOffHandWeapon() const {
  SItem* item = GetEquipped(EquipSlot::OffHand);
  return item && item->type->Is(ItemCategory::Weapon) ? item : nullptr;
}

SItem* Belongings::GetShield() const {
  return GetOffHandWeapon() ? nullptr : GetEquipped(EquipSlot::OffHand);
}

void Belongings::Equip(SItem& item, Hand hand) { Put(item, GetSlotFor(*item.type, hand)); }

// For an item that is not worn FindSlot gives None, and the write lands on the entry of None,
// which Put leaves null anyway.
void Belongings::Unequip(const SItem& item) { slots_[Index(FindSlot(item))] = nullptr; }

void Belongings::Put(SItem& item, EquipSlot slot) {
  if (slot == EquipSlot::None) return;
  // A ring that moves from the first place to the second must leave its old slot, or one item
  // would fill both.
  Unequip(item);
  slots_[Index(slot)] = &item;
}

void Belongings::Serialize(SStream& stream, SaveNames& names) {
  std::array<int, kEquipSlotCount + 1> positions{};
  stream.Tag(PlayerTag::Equipment);
  for (const EquipSlot slot : kAllEquipSlots) {
    positions[Index(slot)] = pack_.IndexOf(GetEquipped(slot));
    stream.Value16s(positions[Index(slot)]);
  }

  stream.Tag(PlayerTag::Inventory);
  if (stream.IsWriting()) {
    pack_.Write(stream, names);
    return;
  }
  const std::vector<SItem*> items = pack_.ReadInventory(stream, names);
  slots_.fill(nullptr);
  for (const EquipSlot slot : kAllEquipSlots) {
    const int position = positions[Index(slot)];
    // A position outside the list leaves the slot empty. If two slots name the same position, Put
    // gives the item to the later one.
    if (position < 0 || position >= std::ssize(items)) continue;
    if (SItem* item = items[static_cast<size_t>(position)]) Put(*item, slot);
  }
}
