/*
 * Makes single items, changes their one number and saves them. What that number means depends on
 * the type: condition, units or charges. Create sets the type first, since effect lookups go
 * through it. The questions about effects are passed on to the list that counts and answer no
 * without one.
 */
#include "data/items/item.h"

#include <algorithm>
#include <limits>

#include "core/random/random.h"
#include "core/stream/stream.h"
#include "data/save_names.h"

namespace {

constexpr int kFewestUnits = 10;
constexpr int kUnitsRange = 10;
constexpr int kBestBrokenCondition = 9;

// The fields that a saved item has.
constexpr uint8_t kSavedValue = 0x01;
constexpr uint8_t kSavedEffects = 0x04;

// Clamps instead of wrapping: -5 becomes 0 and 70000 becomes 65535.
uint16_t ToValue(int64_t number) {
  return static_cast<uint16_t>(
      std::clamp<int64_t>(number, 0, std::numeric_limits<uint16_t>::max()));
}

}  // namespace

std::unique_ptr<SItem> SItem::Create(const SItemType& type, int conditionPercent, SRandom& random) {
  auto item = std::make_unique<SItem>();
  item->type = &type;
  if (type.IsAmmunition()) {
    item->value = ToValue(kFewestUnits + random.Next(kUnitsRange));
  } else if (type.WearsOut() || type.Is(ItemCategory::Key)) {
    // The marker for full is -1, not a percentage. Otherwise 50 percent of a maxValue of 75 gives
    // 37, rounded down.
    item->value = conditionPercent == kFullCondition
                      ? type.maxValue
                      : ToValue(int64_t{conditionPercent} * type.maxValue / 100);
  } else if (type.Is(MagicType::Wand)) {
    item->FillCharges();
  }
  return item;
}

void SItem::Wear(int amount) {
  if (amount > 0) value = ToValue(value - amount);
}

void SItem::Repair(int amount) {
  value = std::min(ToValue(int64_t{value} + amount), type->maxValue);
}

void SItem::FillCharges() {
  const SEffectList* list = GetEffects();
  if (list && list->GetFirst()) value = ToValue(list->GetFirst()->magnitude);
}

// A type with maxValue 0 has nothing to restore and counts as full.
bool SItem::IsFull() const { return type->maxValue == 0 || value == type->maxValue; }

bool SItem::IsBroken() const { return type->GetCondition(value) <= kBestBrokenCondition; }

bool SItem::HasPermanentAttribute() const {
  const SEffectList* list = GetEffects();
  return list && list->HasPermanentAttribute();
}

bool SItem::HasHealSpell(const GameContent& content) const {
  const SEffectList* list = GetEffects();
  return list && list->HasHealSpell(content);
}

bool SItem::HasUndeadSpell(const GameContent& content) const {
  const SEffectList* list = GetEffects();
  return list && list->HasUndeadSpell(content);
}

void SItem::SerializeSaved(SStream& stream, SaveNames& names) {
  uint16_t typeId = stream.IsWriting() ? names.IdOf(type) : 0;
  stream.Value16(typeId);
  // Clears what the item held, since fields left out of the stream must come back as defaults.
  if (stream.IsReading()) *this = {.type = names.ItemTypeFromId(typeId)};

  uint8_t fields = (value != 0 ? kSavedValue : 0) | (effects ? kSavedEffects : 0);
  stream.Value8(fields);
  // Both fields are consumed even when the type is null, or the next item would be read from the
  // wrong place.
  if (fields & kSavedValue) stream.Value16(value);
  if (fields & kSavedEffects) (effects ? *effects : effects.emplace()).SerializeSaved(stream);
}
