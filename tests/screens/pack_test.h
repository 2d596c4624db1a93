#pragma once

#include <cstdint>
#include <string_view>

#include "data/player/player.h"
#include "support/game_test.h"
#include "support/sample_items.h"

// Plays with an empty pack, and with items of the test's own that look like a dagger.
class PackTest : public GameTest {
 protected:
  void SetUp() override {
    StartGame();
    while (const SItem* item = Player().GetInventoryItem(0)) Player().RemoveFromInventory(*item);
  }

  template <class Subtype = uint8_t>
  SItemType& Define(std::string_view name, ItemCategory category, Subtype subtype = kOnlySubtype) {
    return AddSampleItem(Game().content, name, "dagger", category, subtype);
  }
};
