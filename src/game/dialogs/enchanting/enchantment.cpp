/*
 * Collects the entries for one item, works out their storage and price, and finally writes them
 * into the item. Insert and Take change the list, and the sums are computed from it at each call,
 * so they cannot go stale. Refuse checks gold, storage and clashing entries; Apply repeats none of
 * these checks.
 */
#include "game/dialogs/enchanting/enchantment.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "data/items/item.h"
#include "data/people/npc.h"
#include "data/player/player.h"

bool CanBeEnchanted(const SItem& item) {
  return !item.GetEffects() && item.type->enchantCapacity != 0;
}

int GetEnchanterPrice(int listPrice, const SNpc& enchanter, const GameContent& content) {
  // The product is formed in 64 bits because a high list price times the factor can exceed an int.
  // The result is rounded down and held between 0 and the largest int; a factor of one and a half
  // times kListPriceFactor turns 1000 into 1500.
  const int64_t price =
      int64_t{listPrice} * enchanter.GetPriceFactor(content) / SNpc::kListPriceFactor;
  return static_cast<int>(std::clamp<int64_t>(price, 0, std::numeric_limits<int>::max()));
}

// The smaller of the two limits counts: 500 for an item with a capacity of 200 gives 200. The
// content, the item and the enchanter are not copied and must outlive this object.
Enchantment::Enchantment(const GameContent& content, SItem& item, const SNpc* enchanter,
                         int storageLimit)
    : content_(content),
      item_(item),
      enchanter_(enchanter),
      mode_(item.type->GetDescriptionMode()),
      storageLimit_(std::min<int>(storageLimit, item.type->enchantCapacity)) {}

void Enchantment::Insert(SEffect entry, int position) {
  entries_.InsertAt(std::move(entry), position);
}

SEffect Enchantment::Take(int position) {
  SEffect entry = entries_.GetAt(position);
  entries_.Remove(position);
  return entry;
}

int Enchantment::Price() const {
  return enchanter_ ? GetEnchanterPrice(Cost().price, *enchanter_, content_) : 0;
}

bool Enchantment::Holds(EffectKind kind) const {
  return std::ranges::find(entries_, kind, &SEffect::kind) != entries_.end();
}

std::optional<std::string_view> Enchantment::RefuseAnotherEntry() const {
  if (entries_.GetCount() == 0) return std::nullopt;
  if (mode_ == DescriptionMode::Wand) return "A wand cannot contain more than one spell.";
  if (mode_ == DescriptionMode::Scroll) return "A scroll cannot contain more thane one spell.";
  return std::nullopt;
}

std::optional<std::string_view> Enchantment::Refuse(const SPlayer& player) const {
  // The checks run in this order and the first failure is the one reported, so a player short of
  // both gold and storage hears about the gold.
  if (IsPaidFor() && !player.HasMoney(Price())) return kNotEnoughGold;
  if (AvailableStorage() < 0) return "There isn't enough available storage for this enchantment.";
  if (Holds(EffectKind::FortifyHp) && Holds(EffectKind::FortifyUnholy)) {
    return "The item cannot contain both fortify hp and fortify unholy enchantments.";
  }
  return std::nullopt;
}

void Enchantment::Apply(SPlayer& player) {
  // The item is worth the list price more, whatever was paid.
  entries_.value = Cost().price;
  // Copied after `value` is set, so that the item's list carries it. A wand's full charges are the
  // magnitude of its spell entry, so the entries must be in the item before FillCharges.
  item_.effects = entries_;
  if (mode_ == DescriptionMode::Wand) item_.FillCharges();
  if (IsPaidFor()) player.RemoveMoney(Price());
}
