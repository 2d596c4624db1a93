#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/names/name.h"
#include "data/magic/effect.h"
#include "data/tables/content_table.h"

class SPlayer;

// A disease, whose effects act for as long as it is held.
struct SDisease {
  SName name;
  std::string displayName;
  std::vector<SEffect> effects;
  uint8_t severity = 1;  // Scales the price of an enchantment that resists it.

  // One line for each effect, the numbers in number glyphs.
  std::string Describe(const GameContent& content) const;
  void Apply(SPlayer& player) const;

  void Serialize(SStream& stream, int version);
};

class SDiseaseTable : public ContentTable<SDisease, SectionTag::Diseases> {};
