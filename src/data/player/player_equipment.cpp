// What the player wears, and what it is worth as armour and as dress.

#include <algorithm>
#include <array>

#include "core/random/random.h"
#include "data/player/player.h"

namespace {

struct OutfitRank {
  int most;
  std::string_view word;
};

// Ranks must rise, because GetOutfitWord takes the first whose `most` is not below the value: 40
// is plain, 41 is regular, and 96 falls through to swell.
constexpr auto kOutfitRanks = std::to_array<OutfitRank>({
    {10, "threadbare"},
    {20, "shabby"},
    {40, "plain"},
    {60, "regular"},
    {80, "dressy"},
    {90, "well dressed"},
    {95, "fashionable"},
});

// Calls `visit(slot, item)` for all that is worn. The quiver is only carried: it counts for
// nothing.
template <typename Visitor>
void ForEachWorn(const Belongings& belongings, Visitor visit) {
  for (const EquipSlot slot : kAllEquipSlots) {
    const SItem* item = belongings.GetEquipped(slot);
    if (item && slot != EquipSlot::Quiver) visit(slot, *item);
  }
}

}  // namespace

// With a launcher in hand this is what the quiver holds, otherwise the off-hand weapon. It may be
// null.
SItem* SPlayer::GetWeaponItem() const {
  const Belongings& belongings = state_.belongings;
  return belongings.HoldsLauncher() ? GetEquipped(EquipSlot::Quiver)
                                    : belongings.GetOffHandWeapon();
}

bool SPlayer::IsEquipped(const SItem& item) const {
  return state_.belongings.FindSlot(item) != EquipSlot::None;
}

bool SPlayer::CanEquip(const SItem& item) const {
  // Only the opposite alignment is refused, so an item that is neither good nor evil suits
  // everyone.
  return item.type->IsEquipment() &&
         item.type->alignment != (IsGood() ? Alignment::Evil : Alignment::Good);
}

void SPlayer::SetEquipmentSlot(SItem& item, Hand hand) {
  state_.belongings.Equip(item, hand);
  RecalcEquipment();
}

void SPlayer::ClearEquipmentSlot(const SItem& item) {
  state_.belongings.Unequip(item);
  RecalcEquipment();
}

// Drops all effects of worn items and lends them afresh from what is worn now. Without the removal
// they would pile up at each call, and without a call after a change of slot they would outlive
// their item.
void SPlayer::RecalcEquipment() {
  state_.effects.RemoveBySource(EffectSourceType::WornItem);
  ForEachWorn(state_.belongings, [this](EquipSlot, const SItem& item) {
    if (const SEffectList* effects = item.GetEffects()) effects->ApplyToPlayer(*this, *item.type);
  });
}

// Heavy and light pieces are summed apart because each sum is scaled by its own skill. The factor
// multiplies shields alone, before that scaling: a shield of 5 with a factor of 3 adds 15.
Stat SPlayer::GetArmorClassEx(int shieldFactor) const {
  constexpr int kDexterityPerPoint = 10;
  int heavy = 0;
  int light = 0;
  ForEachWorn(state_.belongings, [&](EquipSlot, const SItem& item) {
    const SItemType& type = *item.type;
    if (!type.IsArmor()) return;
    (type.Is(ItemCategory::HeavyArmor) ? heavy : light) +=
        type.GetArmorClass(item.value) * (type.Is(ArmorType::Shield) ? shieldFactor : 1);
  });
  return WithEffects(ScaleBySkill(heavy, GetSkill(Skill::HeavyArmor)) +
                         ScaleBySkill(light, GetSkill(Skill::LightArmor)) +
                         GetAttribute(Attribute::Dexterity) / kDexterityPerPoint,
                     PlayerEffectKind::FortifyAc);
}

Stat SPlayer::GetOutfitValueEx() const {
  constexpr int kTenthsForBody = 20;
  constexpr int kTenthsForOthers = 8;
  // Body wear counts double and the rest at eight tenths. Dividing only at the end keeps the
  // fractions: three other pieces worth 2 make 48 tenths, so 4, where cutting each one first would
  // leave 3.
  int tenths = 0;
  ForEachWorn(state_.belongings, [&](EquipSlot slot, const SItem& item) {
    tenths += item.type->GetOutfitValue(item.value) *
              (slot == EquipSlot::Body ? kTenthsForBody : kTenthsForOthers);
  });
  Stat outfit = WithEffects(tenths / 10, PlayerEffectKind::FortifyOutfit);
  // Drink lowers the value after the bonuses are in, and it never falls below 1.
  outfit.value = std::max(ReduceByPercent(outfit.value, GetAlcoholLevel()), 1);
  return outfit;
}

std::string_view SPlayer::GetOutfitWord() const {
  const int value = GetOutfitValue();
  for (const OutfitRank& rank : kOutfitRanks) {
    if (value <= rank.most) return rank.word;
  }
  return "swell";
}

void SPlayer::TickItemWear() {
  constexpr int kWeightPerExtraWear = 20'000;
  if (SItem* boots = GetEquipped(EquipSlot::Boots)) {
    // A load of 50,000 divides to 2, so the boots wear by 1 or 2.
    CheckItemBroke(*boots, 1 + random_.Next(GetInventoryWeight() / kWeightPerExtraWear));
  }
}

// The item is still read after it has left its slot, for its type and its name, so unequipping
// must not destroy it. Clearing the slot also takes away the effects that it lent, which is why
// callers read the damage they need beforehand.
void SPlayer::CheckItemBroke(SItem& item, int wear) {
  item.Wear(wear);
  if (!item.IsBroken()) return;
  ClearEquipmentSlot(item);
  links_.RefreshHands();
  const bool weapon = item.type->Is(ItemCategory::Weapon);
  links_.QueueBox(
      FormatText(weapon ? "Your %s broke!." : "Your %s broke!", item.GetName(content_)));
}
