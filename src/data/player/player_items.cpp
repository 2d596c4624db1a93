// What the player carries.

#include <algorithm>
#include <utility>

#include "core/random/random.h"
#include "data/content.h"
#include "data/player/item_count.h"
#include "data/player/player.h"

namespace {

// Handles what the player carries: adding, removing and reporting items, finding something to eat
// or drink, and the tests that other rules ask of the inventory. Money never takes up a place
// there, since both ways of adding turn it into a change of the purse. Losses go through
// RemoveFromInventory, which clears the equipment slot before the item leaves. The calls that take
// a type name look it up in content_, and those that report speak through links_ only once the
// change is made. CanStomach decides for FindUsable and DrawComestible alike: rotten fare is for
// the undead only.
bool CanStomach(const SPlayer& player, const SItemType& type) {
  return player.IsUndeadRace() || !type.Has(ItemFlag::Rotten);
}

bool IsEnchantable(const SItem& item) {
  const SItemType& type = *item.type;
  // The item's own effects rule it out by being there at all, while a type's effect list may exist
  // as long as it is empty.
  const bool plain = !item.effects && (!type.effects || type.effects->GetCount() == 0);
  return plain && type.enchantCapacity != 0 && (type.IsEquipment() || type.IsBlank());
}

// Null, without a draw, when the player could take none of them.
const SItemType* DrawComestible(std::span<const SItemType* const> types, const SPlayer& player,
                                SRandom& random) {
  const auto suits = [&](const SItemType* type) { return CanStomach(player, *type); };
  // Without this test the loop below would never end when nothing suits. It also covers an empty
  // list, for which none_of is true, so no draw is made from a range of zero.
  if (std::ranges::none_of(types, suits)) return nullptr;
  while (true) {
    const SItemType* type = types[static_cast<size_t>(random.Next(static_cast<int>(types.size())))];
    if (suits(type)) return type;
  }
}

}  // namespace

int SPlayer::CountItemsNamed(std::string_view typeName) const {
  return GetInventory().CountType(content_.itemTypes.FindType(typeName));
}

bool SPlayer::HasLockpick() const {
  return std::ranges::any_of(GetInventory(),
                             [](const SItem& item) { return item.type->Is(KeyType::Lockpick); });
}

bool SPlayer::HasEnchantableItem() const {
  return std::ranges::any_of(GetInventory(), IsEnchantable);
}

int SPlayer::GetCarryCapacity() const {
  constexpr int kPerStrength = 5;
  constexpr int kPerDexterity = 2;
  constexpr int kPerEndurance = 4;
  constexpr int kHundredths = 100;
  // The result is in hundredths. With 10 in each of the three attributes and a Feather total of 5
  // it is 100 * (50 + 20 + 40 + 5) = 11500.
  return kHundredths * (kPerStrength * GetAttribute(Attribute::Strength) +
                        kPerDexterity * GetAttribute(Attribute::Dexterity) +
                        kPerEndurance * GetAttribute(Attribute::Endurance) +
                        state_.effects.GetTotal(PlayerEffectKind::Feather).value);
}

// Null means that there is no item to point at, which is so for money as well as for a count of
// zero or less. Otherwise the result is the item that stands last in the inventory after the
// addition.
SItem* SPlayer::AddItems(const SItemType& type, int count) {
  if (count <= 0) return nullptr;
  if (type.Is(ItemCategory::Money)) {
    // Widened before the multiplication: a price of 100000 times 50000 pieces is 5000000000, which
    // 32 bits can't hold.
    ChangeMoney(int64_t{type.price} * count);
    return nullptr;
  }
  GetInventory().AddItems(&type, count, random_);
  return GetInventoryItem(GetInventory().GetCount() - 1);
}

// Takes ownership. A money item is paid out at its type's price and destroyed on return; a null
// item is ignored.
void SPlayer::AddFoundItems(std::unique_ptr<SItem> item) {
  if (!item) return;
  if (item->type->Is(ItemCategory::Money)) {
    ChangeMoney(item->type->price);
  } else {
    GetInventory().AddItem(std::move(item));
  }
}

SItem* SPlayer::ReportItemsFound(std::string_view typeName, int count, Report report) {
  return ReportItemsGained(typeName, count, report, "found");
}

SItem* SPlayer::ReportItemsReceived(std::string_view typeName, int count, Report report) {
  return ReportItemsGained(typeName, count, report, "received");
}

// The result is that of AddItems, so it is null for money even though the gain has been made and
// told.
SItem* SPlayer::ReportItemsGained(std::string_view typeName, int count, Report report,
                                  std::string_view verb) {
  const SItemType* type = content_.itemTypes.FindType(typeName);
  if (!type || count <= 0) return nullptr;
  SItem* last = AddItems(*type, count);
  links_.Say(report, "You have %s %s.", verb, DescribeItemCount(*type, count));
  return last;
}

void SPlayer::ReportItemsLost(std::string_view typeName, int count, Report report) {
  const SItemType* type = content_.itemTypes.FindType(typeName);
  // All or nothing: a player who has fewer than count keeps them all and hears nothing.
  if (!type || count <= 0 || GetInventory().CountType(type) < count) return;
  RemoveItemsByCount(*type, count);
  // A script may just have taken the sword out of the player's hand.
  if (type->IsEquipment()) links_.RefreshHands();
  links_.Say(report, "You have lost %s.", DescribeItemCount(*type, count));
}

void SPlayer::RemoveItemsByCount(const SItemType& type, int count) {
  for (int removed = 0; removed < count; ++removed) {
    // Searched afresh each time round, because the item found before has been destroyed by then.
    const SItem* item = GetInventory().FindByType(&type);
    if (!item) return;
    RemoveFromInventory(*item);
  }
}

// Ownership passes to the caller. Where the result is dropped, the item is destroyed at once and
// references to it must not be used again.
std::unique_ptr<SItem> SPlayer::RemoveFromInventory(const SItem& item) {
  if (IsEquipped(item)) ClearEquipmentSlot(item);
  return GetInventory().RemoveItem(&item);
}

void SPlayer::UseItemCharge(SItem& item) { item.Wear(1); }

// After true the item is gone, and the caller's reference with it.
bool SPlayer::RemoveItemIfSpent(const SItem& item) {
  return item.value == 0 && RemoveFromInventory(item) != nullptr;
}

const SItem* SPlayer::FindUsable(ComestibleType kind) const {
  for (const SItem& item : GetInventory()) {
    if (item.type->Is(kind) && CanStomach(*this, *item.type)) return &item;
  }
  return nullptr;
}

bool SPlayer::HasFoodAndWater() const {
  return FindUsable(ComestibleType::Food) && FindUsable(ComestibleType::Water);
}

// Takes one of each kind and passes over a kind that is missing, so a caller that needs both asks
// HasFoodAndWater first.
void SPlayer::ConsumeFoodAndWater() {
  for (const ComestibleType kind : {ComestibleType::Food, ComestibleType::Water}) {
    if (const SItem* item = FindUsable(kind)) RemoveFromInventory(*item);
  }
}

void SPlayer::CreateFood() {
  std::vector<const SItemType*> foods;
  std::vector<const SItemType*> drinks;
  for (const SItemType& type : content_.itemTypes.types) {
    // Among comestibles, whatever is not Food goes on the list of drinks.
    if (!type.Is(ItemCategory::Comestible)) continue;
    (type.Is(ComestibleType::Food) ? foods : drinks).push_back(&type);
  }
  links_.QueueBox("You have created some food.");
  if (const SItemType* food = DrawComestible(foods, *this, random_)) AddItems(*food, 1);
  if (const SItemType* drink = DrawComestible(drinks, *this, random_)) AddItems(*drink, 1);
}
