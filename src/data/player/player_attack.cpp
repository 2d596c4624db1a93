// The blows that the player deals.

#include <algorithm>

#include "data/monsters/monster_type.h"
#include "data/player/percent_roll.h"
#include "data/player/player.h"

namespace {

// How many points of an attribute make a point of damage.
constexpr int kPerLeastBareHanded = 16;
// For an attribute from 0 up, the least bonus cannot pass the most, as both least divisors are
// larger than kPerMost. Making one smaller than 8 would turn the range round and break Roll.
constexpr int kPerLeastArmed = 10;
constexpr int kPerMost = 8;

DamageRange operator+(DamageRange a, DamageRange b) { return {a.min + b.min, a.max + b.max}; }

// Both ends are cut to whole points: an attribute of 50 gives 3 to 6 bare-handed and 5 to 6 with a
// weapon.
DamageRange AttributeBonus(int attribute, int perLeast) {
  return {attribute / perLeast, attribute / kPerMost};
}

int Roll(DamageRange range, SRandom& random) {
  // Next answers from 0 up to one less than its argument, so the 1 keeps the top of the range
  // within reach: {3, 6} asks for Next(4) and gives 3 to 6.
  return range.min + random.Next(range.max - range.min + 1);
}

}  // namespace

DamageRange SPlayer::GetFirstHandRange() const {
  const int strength = GetAttribute(Attribute::Strength);
  const int dexterity = GetAttribute(Attribute::Dexterity);
  const SItem* weapon = GetFirstHandItem();
  if (!weapon) {
    return AttributeBonus(strength, kPerLeastBareHanded) +
           AttributeBonus(dexterity, kPerLeastBareHanded);
  }

  const DamageRange range = weapon->type->GetPlayerDamage(*this, weapon->value, false) +
                            AttributeBonus(dexterity, kPerLeastArmed);
  // Strength adds nothing to a launcher. What lies in the quiver adds its own damage instead, and
  // an empty quiver adds none.
  if (!weapon->type->IsLauncher()) return range + AttributeBonus(strength, kPerLeastArmed);
  const SItem* quiver = GetEquipped(EquipSlot::Quiver);
  return quiver ? range + quiver->type->GetPlayerDamage(*this, 0, false) : range;
}

SItem* SPlayer::GetSecondWeapon() const {
  const bool bothHands = GetFirstHandItem() && !state_.belongings.HoldsLauncher();
  return bothHands ? state_.belongings.GetOffHandWeapon() : nullptr;
}

DamageRange SPlayer::HalveIfOverloaded(DamageRange range) const {
  return IsOverloaded() ? DamageRange{range.min / 2, range.max / 2} : range;
}

DamageRange SPlayer::GetDamageRange() const {
  DamageRange range = GetFirstHandRange();
  if (const SItem* second = GetSecondWeapon()) {
    range = range + second->type->GetPlayerDamage(*this, second->value, true);
  }
  return HalveIfOverloaded(range);
}

DamageRange SPlayer::StrikeWithWeapons() {
  // Both are taken now, because the first may break and leave its slot.
  SItem* first = GetFirstHandItem();
  SItem* second = GetSecondWeapon();

  DamageRange range = GetFirstHandRange();
  // The range was taken before this wear, so a weapon that breaks on the blow still deals its
  // damage. Throwing weapons do not wear here.
  if (first && !first->type->Is(WeaponType::Throwing)) CheckItemBroke(*first, Roll(range, random_));
  if (second) {
    const DamageRange secondRange = second->type->GetPlayerDamage(*this, second->value, true);
    CheckItemBroke(*second, Roll(secondRange, random_));
    range = range + secondRange;
  }
  return HalveIfOverloaded(range);
}

int SPlayer::OnMeleeHit(const SMonsterType* monster) {
  // Without a monster there is only a roll: no wear, no armour and no skill use.
  if (!monster) return Roll(GetDamageRange(), random_);
  const DamageRange range = StrikeWithWeapons();
  const int damage = PierceArmor(Roll(range, random_), monster->GetArmourClass());
  // This comes after the wear, so a weapon that has just broken and left its slot trains nothing.
  // A blow that the armour stops still counts.
  CountAttackSkillUses();
  return damage;
}

int SPlayer::PierceArmor(int damage, int armorClass) {
  constexpr int kChanceOfNoGraze = 50;
  constexpr int kGrazeLimit = 5;
  // Damage of 12 against an armour class of 9 leaves 3. A blow that does not exceed the armour,
  // even one equal to it, can only graze for 0 to 4, and only on a roll above 50.
  if (damage > armorClass) return damage - armorClass;
  return RollsAbove(random_, kChanceOfNoGraze) ? random_.Next(kGrazeLimit) : 0;
}

void SPlayer::CountAttackSkillUses() {
  const auto train = [this](const SItem& weapon) {
    const TrainedSkills skills = weapon.type->GetSkills();
    CountSkillUse(skills.first);
    CountSkillUse(skills.second);
  };
  const SItem* first = GetFirstHandItem();
  const SItem* second = state_.belongings.GetOffHandWeapon();
  if (first) train(*first);
  if (second && !state_.belongings.HoldsLauncher()) train(*second);
  if (first && second) CountSkillUse(Skill::DualWield);
}
