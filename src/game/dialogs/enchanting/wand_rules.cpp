/*
 * Answers what spell and how many charges a wand has, and refills it. FindWandSpell and
 * GetChargesToRefill supply the full count on which both the price and the refill rest. Charges
 * are kept in the item's `value`.
 */
#include "game/dialogs/enchanting/wand_rules.h"

#include <cstdint>

#include "data/content.h"
#include "data/items/item.h"
#include "game/dialogs/enchanting/enchantment.h"

namespace {

const SEffect* FirstOf(const std::optional<SEffectList>& list) {
  return list ? list->GetFirst() : nullptr;
}

}  // namespace

bool IsLoadedWand(const SItem& item) { return item.type->IsWand() && item.GetEffects(); }

const SEffect* FindWandSpell(const SItem& wand) {
  // The wand's own entries take precedence; those of its type serve when it has none.
  const SEffect* own = FirstOf(wand.effects);
  return own ? own : FirstOf(wand.type->effects);
}

std::optional<int> GetChargesToRefill(const SItem& item) {
  const SEffect* spell = IsLoadedWand(item) ? FindWandSpell(item) : nullptr;
  // With a magnitude of 10, a wand at 3 gives 10, while one at 10 or 12 gives nothing and so is
  // never lowered.
  if (!spell || item.value >= spell->magnitude) return std::nullopt;
  return spell->magnitude;
}

int GetRechargeCost(const SItem& wand, const SNpc& enchanter, const GameContent& content) {
  // Prices a full copy against the wand as it is: 500 against 380 makes a list price of 120.
  SItem full = wand;
  full.value = static_cast<uint16_t>(GetChargesToRefill(wand).value_or(wand.value));
  return GetEnchanterPrice(full.GetValue(content) - wand.GetValue(content), enchanter, content);
}

bool RechargeWand(SItem& wand, const GameContent& content) {
  const SEffect* entry = FindWandSpell(wand);
  const SSpell* spell = entry ? content.spells.FindByName(entry->text) : nullptr;
  if (!spell || spell->HasRechargeEffect()) return false;
  // A wand that is full already keeps its charges and still counts as recharged.
  wand.value = static_cast<uint16_t>(GetChargesToRefill(wand).value_or(wand.value));
  return true;
}
