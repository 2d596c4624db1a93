/*
 * Builds the phrase for a number of items by choosing a format text for the item type and filling
 * in the display name.
 */
#include "data/player/item_count.h"

#include <string_view>

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/text/text.h"
#include "data/items/item_type.h"

namespace {

// Format texts: `one` takes the name alone, `several` takes the count and then the name.
struct Wording {
  std::string_view one;
  std::string_view several;
};

Wording WordingFor(const SItemType& type) {
  if (type.Is(BookType::Book)) return {"a book of '%s'", "%u books of '%s'"};
  if (type.Is(ItemCategory::Potion)) return {"a potion of %s", "%u potions of %s"};
  if (type.Is(MagicType::Scroll)) return {"a scroll of %s", "%u scrolls of %s"};
  if (type.Is(MagicType::Wand)) return {"a wand of %s", "%u wands of %s"};
  if (type.Is(MagicType::Spellbook)) return {"a spellbook of %s", "%u spellbooks of %s"};
  if (type.Is(ItemCategory::Card)) return {"a card of '%s'", "%u cards of '%s'"};
  return {"an item of %s", "%u items of %s"};
}

}  // namespace

std::string DescribeItemCount(const SItemType& type, int count) {
  const std::string& name = type.displayName;
  const bool one = count == 1;
  // A single money item is told by its price and the coin glyph; any other count of money falls
  // through to "%u items of %s".
  if (one && type.Is(ItemCategory::Money)) return FormatText("%u%c", type.price, kCoinGlyph);
  if (type.Is(ItemCategory::Gem)) {
    return one ? FormatText("%s %s gem", ArticleFor(name), name)
               : FormatText("%u %s gems", count, name);
  }
  // A count of 0 takes the plural too: "0 potions of Healing".
  const Wording wording = WordingFor(type);
  return one ? FormatText(wording.one, name) : FormatText(wording.several, count, name);
}
