/*
 * Computes the damage range that a player deals, in a fixed order: condition, weapon skills,
 * attribute bonus, off-hand skill, curse.
 */
#include "data/items/item_type.h"
#include "data/player/player.h"

namespace {

// The points of an attribute that add one of damage: fewer for the one that suits the weapon.
constexpr int kPointsOfMainAttribute = 16;
constexpr int kPointsOfOtherAttribute = 25;

}  // namespace

DamageRange SItemType::GetPlayerDamage(const SPlayer& player, int value, bool offHand) const {
  DamageRange range = {GetMinDamage(value), GetMaxDamage(value)};
  const auto scaleBy = [&](Skill skill) {
    const int skillValue = player.GetSkill(skill);
    range = {ScaleBySkill(range.min, skillValue), ScaleBySkill(range.max, skillValue)};
  };

  if (IsAmmunition() || IsLauncher()) scaleBy(Skill::Accuracy);
  const bool light = Has(ItemFlag::LightWeapon) || IsAmmunition();
  scaleBy(light ? Skill::LightWeapon : Skill::HeavyWeapon);

  const int strength = player.GetAttribute(Attribute::Strength);
  const int dexterity = player.GetAttribute(Attribute::Dexterity);
  // Each share rounds down by itself: a heavy weapon with strength 50 and dexterity 50 gets 3 + 2
  // = 5.
  const int bonus = (light ? dexterity : strength) / kPointsOfMainAttribute +
                    (light ? strength : dexterity) / kPointsOfOtherAttribute;
  range = {range.min + bonus, range.max + bonus};

  // Comes after the bonus, so DualWield scales that too, while the weapon skills do not.
  if (offHand) scaleBy(Skill::DualWield);
  // Halves the spread and keeps the minimum: 10 to 21 becomes 10 to 15.
  if (player.IsCursed()) range.max = range.min + (range.max - range.min) / 2;
  return range;
}
