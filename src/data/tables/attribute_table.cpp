/*
 * Supplies the built-in attributes, their serialized form and the lookup from text to attribute.
 * Reset fills the table that the base class later replaces as a whole when a world brings its own
 * entries.
 */
#include "data/tables/attribute_table.h"

#include "core/text/text.h"

namespace {

constexpr uint8_t kAttributeTag = 83;

}  // namespace

void SAttribute::Serialize(SStream& stream, int /*version*/) {
  stream.Tag(kAttributeTag);
  stream.Name(name);
  stream.String(longName);
  stream.String(shortName);
}

void SAttributeTable::Reset() {
  // The order must follow the Attribute enumerators from Strength on, as entries are found by
  // position.
  SetEntries({{
      {SName("base_strength"), "Strength", "Str"},
      {SName("base_dexterity"), "Dexterity", "Dex"},
      {SName("base_endurance"), "Endurance", "End"},
      {SName("base_intelligence"), "Intelligence", "Int"},
      {SName("base_personality"), "Personality", "Per"},
  }});
}

std::string_view SAttributeTable::GetName(Attribute attribute) const {
  const SAttribute* entry = GetAt(attribute);
  return entry ? std::string_view(entry->longName) : "";
}

Attribute SAttributeTable::IndexByName(std::string_view text) const {
  // The first match in this order wins; "str" gives Strength through its short name.
  for (const Attribute attribute : kAllAttributes) {
    const SAttribute& entry = *GetAt(attribute);
    if (entry.name.EqualsText(text) || CompareTextNoCase(NullIfEmpty(entry.longName), text) == 0 ||
        CompareTextNoCase(NullIfEmpty(entry.shortName), text) == 0) {
      return attribute;
    }
  }
  return Attribute::None;
}
