#pragma once

#include <string>
#include <string_view>

#include "core/names/name.h"
#include "data/tables/character_ids.h"
#include "data/tables/fixed_table.h"

struct SAttribute {
  SName name;
  std::string longName;
  std::string shortName;

  void Serialize(SStream& stream, int version);
};

// The five attributes. They are built in; a world may rename them.
class SAttributeTable
    : public FixedTable<SAttribute, Attribute::Strength, kAttributeCount, SectionTag::Attributes> {
 public:
  SAttributeTable() { Reset(); }
  // Brings back the built-in entries.
  void Reset();

  // The long name; empty for a number that is no attribute.
  std::string_view GetName(Attribute attribute) const;
  // By script name, or by long or short name in any case. None when nothing matches.
  Attribute IndexByName(std::string_view text) const;
};
