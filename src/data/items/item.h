#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/items/item_type.h"

class SaveNames;
class SRandom;

// One item that the player or the world holds.
struct SItem {
  static constexpr int kFullCondition = -1;

  const SItemType* type = nullptr;     // Never null in a container.
  std::optional<SEffectList> effects;  // An enchantment or a brew; it replaces the type's effects.
  uint16_t value = 0;                  // Condition out of the type's maxValue, units or charges.

  // Ammunition gets 10 to 19 units (the only draw) and a wand its full charges, whatever the
  // condition asked for.
  static std::unique_ptr<SItem> Create(const SItemType& type, int conditionPercent,
                                       SRandom& random);

  // The effects that count: its own, else its type's; null when neither has a list.
  const SEffectList* GetEffects() const { return type->GetEffects(this); }
  int GetValue(const GameContent& content) const { return type->GetValue(content, this); }
  std::string GetName(const GameContent& content, bool bare = false) const {
    return type->GetName(content, this, bare);
  }
  std::string BuildDescription(const ItemReader& reader, bool numbers) const {
    return type->BuildDescription(reader, this, value, numbers);
  }

  // A negative amount does nothing.
  void Wear(int amount);
  void Repair(int amount);
  // Restores full condition.
  void Refill() { value = type->maxValue; }
  // Recharges a wand.
  void FillCharges();
  bool IsFull() const;
  bool IsBroken() const;

  bool HasPermanentAttribute() const;
  bool HasHealSpell(const GameContent& content) const;
  bool HasUndeadSpell(const GameContent& content) const;

  // The saved-game form, in both directions. Reading leaves `type` null when the loaded worlds no
  // longer have it.
  void SerializeSaved(SStream& stream, SaveNames& names);
};
