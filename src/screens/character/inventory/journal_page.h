#pragma once

#include "screens/character/inventory/described_list.h"
#include "screens/character/inventory/inventory_view.h"
#include "ui/helpers/radio_group.h"

// The inventory's page with the quests that the player has been given.
class JournalPage {
 public:
  explicit JournalPage(const InventoryParts& parts) : parts_(parts) {}

  void Build();

 private:
  void AddFilters();
  void ShowQuests(QuestFilter filter);
  Description Describe(const SDialogListItem& row) const;

  InventoryParts parts_;
  DescribedList quests_;
  RadioGroup filters_;
};
