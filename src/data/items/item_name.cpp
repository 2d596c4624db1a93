/*
 * Words an item's name from its type's display name, with a pattern for each kind that needs one.
 * Only magic items look further: a filled blank is named for the spell in its own effects.
 */
#include "core/text/format.h"
#include "data/content.h"
#include "data/items/item.h"

namespace {

// A scroll or wand that the player has filled is named for its spell.
std::string_view SpellNameOf(const SEffectList& effects, const GameContent& content) {
  // The first effect's text is the spell's name. No effect or no such spell gives "Unknown".
  const SEffect* first = effects.GetFirst();
  const SSpell* spell = first ? content.spells.FindByName(first->text) : nullptr;
  return spell ? std::string_view(spell->displayName) : "Unknown";
}

std::string MagicItemName(const SItemType& type, const GameContent& content, const SItem* item,
                          bool bare) {
  // Returns before `bare` is looked at, so a spellbook keeps its prefix.
  if (type.Is(MagicType::Spellbook)) return FormatText("Spellbook of %s", type.displayName);
  std::string_view subject = type.displayName;
  if (type.IsBlank()) {
    // Unfilled, or a bare type: there is no spell to name it for.
    if (!item || !item->effects) return type.displayName;
    subject = SpellNameOf(*item->effects, content);
  }
  if (!bare && type.IsScroll()) return FormatText("Scroll of %s", subject);
  if (!bare && type.IsWand()) return FormatText("Wand of %s", subject);
  return std::string(subject);
}

}  // namespace

std::string SItemType::GetName(const GameContent& content, const SItem* item, bool bare) const {
  // Letters and maps share the category but fall through to the plain name.
  if (Is(BookType::Book)) return FormatText("'%s' book", displayName);
  switch (category) {
    case ItemCategory::Potion:
      return FormatText(Has(ItemFlag::Homemade) ? "Homemade %s potion" : "%s potion", displayName);
    case ItemCategory::Gem: return FormatText("%s gem", displayName);
    case ItemCategory::Card: return FormatText("'%s' card", displayName);
    case ItemCategory::Magic: return MagicItemName(*this, content, item, bare);
    default: return displayName;
  }
}
