/*
 * Tells which items can serve as hammers and which can be mended, and rolls one attempt at a
 * repair.
 */
#include "screens/character/item_use/repair_rules.h"

#include "core/random/random.h"
#include "data/items/item.h"

namespace {

int RollUpToDouble(int least, SRandom& random) { return least + random.Next(least); }

}  // namespace

bool IsUsableHammer(const SItem& item) {
  return item.type->Is(ItemCategory::Repair) && !item.IsBroken();
}

bool NeedsRepair(const SItem& item) {
  const SItemType& type = *item.type;
  const bool mendable = type.IsArmor() || (type.Is(ItemCategory::Weapon) && !type.IsAmmunition());
  return mendable && item.value < type.maxValue;
}

bool RollRepair(int skill, SItem& hammer, SItem& item, SRandom& random) {
  // The hammer wears before the outcome is rolled: at skill 40, by 40 to 79.
  hammer.Wear(RollUpToDouble((120 - skill) / 2, random));
  // Skill 40 succeeds on rolls of 0 to 80; from skill 50 on, no roll fails.
  if (random.Next(100) > 2 * skill) return false;
  item.Repair(RollUpToDouble((skill + 150) / 2, random));
  return true;
}
