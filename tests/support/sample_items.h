#pragma once

#include <string>
#include <string_view>

#include "data/content.h"
#include "support/sample_content.h"

// Adds an item type with one of the game's looks ("dagger"), so that a test of a screen does not
// depend on what the story hands out.
template <class Subtype = uint8_t>
SItemType& AddSampleItem(GameContent& content, std::string_view name, std::string_view look,
                         ItemCategory category, Subtype subtype = kOnlySubtype) {
  SItemType type = SampleItemType(name, category, subtype);
  type.lookName = "bres_look_" + std::string(look);
  type.weight = 150;
  type.price = 25;
  EXPECT_TRUE(content.itemTypes.FindLook(type.lookName)) << look;
  return content.itemTypes.types.Insert(std::move(type));
}
