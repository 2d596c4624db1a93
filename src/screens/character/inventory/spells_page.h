#pragma once

#include <vector>

#include "screens/character/inventory/described_list.h"
#include "screens/character/inventory/inventory_view.h"
#include "ui/controls/text_ctrl.h"
#include "ui/helpers/radio_group.h"

// The inventory's page with the known spells of one school, or with the scrolls and wands.
class SpellsPage {
 public:
  explicit SpellsPage(const InventoryParts& parts) : parts_(parts) {}

  void Build();

 private:
  void AddSchools();
  void ShowSchool(SpellSchool school);
  std::vector<SDialogListItem> MakeRows(SpellSchool school) const;
  Description Describe(const SDialogListItem& row) const;

  InventoryParts parts_;
  DescribedList spells_;
  RadioGroup schools_;
  STextCtrl schoolName_;
};
