/*
 * Holds the ready-made classes as a constant table and looks them up by number, with nothing to
 * load or reset.
 */
#include "data/tables/char_class_table.h"

namespace {

using enum Skill;

// Rows must stay in the order of CharClass, starting at Fighter, because the lookup goes by
// position alone.
constexpr std::array<SCharClass, kCharClassCount> kClasses = {{
    {"fighter", "Fighter", {HeavyWeapon, HeavyArmor, DualWield, Repair, Block, LightWeapon}},
    {"thief", "Thief", {LightWeapon, LightArmor, Accuracy, Persuade, Lockpick, Disarm}},
    {"mage",
     "Mage",
     {LightWeapon, HealMagic, ProtectionMagic, AttackMagic, EnvironmentMagic, Alchemy}},
    {"battlemage",
     "Battlemage",
     {LightWeapon, LightArmor, Block, AttackMagic, ProtectionMagic, MindMagic}},
    {"ranger", "Ranger", {Accuracy, LightWeapon, Stealth, HealMagic, LightArmor, Alchemy}},
    {"priest", "Priest", {LightWeapon, LightArmor, HealMagic, ProtectionMagic, Alchemy, Persuade}},
}};

}  // namespace

const SCharClass* SCharClassTable::GetAt(CharClass charClass) {
  const int number = static_cast<int>(charClass);
  // Numbers start at 1, so Fighter is row 0 and Priest, number 6, is row 5; None gives null.
  return number >= 1 && number <= kCharClassCount ? &kClasses[number - 1] : nullptr;
}

std::string_view SCharClassTable::GetDisplayName(CharClass charClass) {
  const SCharClass* entry = GetAt(charClass);
  return entry ? entry->displayName : "";
}
