#pragma once

#include <array>
#include <cstddef>

#include "data/items/item_container.h"
#include "data/items/item_kinds.h"

// Which of two places a weapon or a ring goes to.
enum class Hand { First, Second };

// None for what cannot be worn.
EquipSlot GetSlotFor(const SItemType& type, Hand hand);

// The items that the player carries, and which of them are worn. A worn item stays in the pack; a
// slot only points at it.
class Belongings {
 public:
  SItemContainer& GetPack() { return pack_; }
  const SItemContainer& GetPack() const { return pack_; }
  // In hundredths.
  int GetWeight() const;

  SItem* GetEquipped(EquipSlot slot) const { return slots_[Index(slot)]; }
  // None for an item that is not worn.
  EquipSlot FindSlot(const SItem& item) const;
  bool HoldsLauncher() const;
  // What the second hand holds if it is a weapon, or if it is not; else null.
  SItem* GetOffHandWeapon() const;
  SItem* GetShield() const;

  // Takes the place of whatever the slot held. An item that fits no slot is not worn.
  void Equip(SItem& item, Hand hand);
  void Unequip(const SItem& item);

  void Serialize(SStream& stream, SaveNames& names);

 private:
  static size_t Index(EquipSlot slot) { return static_cast<size_t>(slot); }
  void Put(SItem& item, EquipSlot slot);

  SItemContainer pack_;
  std::array<SItem*, kEquipSlotCount + 1> slots_{};
};
