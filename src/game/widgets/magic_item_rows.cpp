/*
 * Builds the list rows for the scrolls and wands a player may cast from. The pack is walked twice:
 * GroupScrolls first gathers equal scrolls, then a second pass adds the wands, so scroll rows come
 * first. The rows hold pack indices and not pointers, so they go stale once the pack's order
 * changes.
 */
#include "game/widgets/magic_item_rows.h"

#include <algorithm>
#include <string>

#include "core/text/format.h"
#include "data/player/player.h"

namespace {

constexpr char kScrollGlyph = '\xB5';
constexpr char kWandGlyph = '\xB6';

// Equal scrolls, by the first of them.
struct SSpellbookEntry {
  const SItem* item;
  int packIndex;
  int count;
};

bool IsInscribedScroll(const SItem& item) {
  // A blank scroll counts as soon as the item itself carries effects.
  return item.type->Is(MagicType::Scroll) ||
         (item.type->Is(MagicType::BlankScroll) && item.effects);
}

// Works by exclusion: a magic item that is neither a scroll nor a spellbook passes. An empty wand
// needs at least one effect of its own.
bool IsEnchantedWand(const SItem& item) {
  const SItemType& type = *item.type;
  if (!type.Is(ItemCategory::Magic) || type.IsScroll() || type.Is(MagicType::Spellbook)) {
    return false;
  }
  return !type.Is(MagicType::EmptyWand) || (item.effects && item.effects->GetFirst());
}

std::vector<SSpellbookEntry> GroupScrolls(const SPlayer& player, UnusableScrolls unusable) {
  std::vector<SSpellbookEntry> entries;
  for (int index = 0; index < player.GetInventory().GetCount(); ++index) {
    const SItem& item = *player.GetInventoryItem(index);
    if (!IsInscribedScroll(item) || !player.CanUseItemSpell(item)) continue;
    if (unusable == UnusableScrolls::LeftOut && item.type->Has(ItemFlag::NoUse)) continue;
    const auto equal = std::ranges::find_if(entries, [&item](const SSpellbookEntry& entry) {
      return entry.item->type == item.type && entry.item->effects == item.effects;
    });
    // The first scroll of a group gives the pack index, and later ones just raise the count. Equal
    // scrolls at places 2, 5 and 9 become one entry with index 2 and count 3.
    if (equal == entries.end()) {
      entries.push_back({&item, index, 1});
    } else {
      ++equal->count;
    }
  }
  return entries;
}

std::string ChargeNote(const SItem& wand) {
  // A blank type has no spell of its own, so the item's effects are read instead. The first
  // effect's magnitude serves as the full charge: with a magnitude of 10, a value of 10 gives "
  // (10 ch)" and a value of 3 gives " (3/10 ch)".
  const auto& effects = wand.type->IsBlank() ? wand.effects : wand.type->effects;
  const SEffect* spell = wand.type->IsWand() && effects ? effects->GetFirst() : nullptr;
  if (!spell) return {};
  if (wand.value == spell->magnitude) return FormatText(" (%u ch)", wand.value);
  return FormatText(" (%u/%u ch)", wand.value, spell->magnitude);
}

}  // namespace

std::vector<SDialogListItem> MakeMagicItemRows(const SPlayer& player, const GameContent& content,
                                               UnusableScrolls unusable) {
  constexpr bool kBareName = true;
  std::vector<SDialogListItem> rows;
  for (const SSpellbookEntry& entry : GroupScrolls(player, unusable)) {
    std::string text = kScrollGlyph + entry.item->GetName(content, kBareName);
    if (entry.count > 1) text += FormatText(" (%u)", entry.count);
    rows.push_back({.text = text, .data = entry.packIndex});
  }
  for (int index = 0; index < player.GetInventory().GetCount(); ++index) {
    const SItem& item = *player.GetInventoryItem(index);
    // Wands are not grouped, since each row shows its own item's charges.
    if (!IsEnchantedWand(item) || !player.CanCastFromItem(item)) continue;
    rows.push_back(
        {.text = kWandGlyph + item.GetName(content, kBareName) + ChargeNote(item), .data = index});
  }
  return rows;
}
