#pragma once

#include <string_view>

#include "screens/character/inventory/inventory_view.h"
#include "screens/character/item_use/dialog_alchemy.h"
#include "screens/character/item_use/dialog_item_read.h"
#include "screens/character/item_use/dialog_repair.h"
#include "ui/handler.h"

// The dialogs that using an item opens over the items page.
class ItemDialogs {
 public:
  // `onPackChanged` runs when one of them has closed, and whenever items have been used up.
  ItemDialogs(const InventoryParts& parts, Action onPackChanged);

  // The message, if there is one, is shown over the text.
  void OpenItemReadDialog(const SItemType& type, std::string_view message);
  void OpenAlchemyDialog(const SItem& mortar);
  void OpenRepairDialog(const SItem& hammer);

 private:
  void Show(SDialog& dialog);

  SDialog& screen_;
  Action onPackChanged_;
  SDialogItemRead reading_;
  SDialogAlchemy alchemy_;
  SDialogRepair repair_;
};
