#pragma once

#include "screens/character/inventory/described_list.h"
#include "screens/character/inventory/inventory_view.h"

// The character sheet's tab for the player's abilities, and the like one for the diseases.
class TraitsTab {
 public:
  explicit TraitsTab(const InventoryParts& parts) : parts_(parts) {}

  void BuildAbilities();
  void BuildDiseases();

 private:
  InventoryParts parts_;
  DescribedList list_;
};
