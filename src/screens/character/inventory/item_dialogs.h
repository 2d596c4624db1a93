#pragma once

#include <string_view>

#include "screens/character/inventory/inventory_view.h"
#include "ui/handler.h"

// The dialogs that using an item opens over the items page.
class ItemDialogs {
 public:
  // `onClosed` runs when one of them has closed; the pack may have changed by then.
  ItemDialogs(const InventoryParts& parts, Action onClosed);

  // The message, if there is one, is shown over the text.
  void OpenItemReadDialog(const SItemType& type, std::string_view message);
  void OpenAlchemyDialog(SItem& mortar);
  void OpenRepairDialog(SItem& hammer);

 private:
  InventoryParts parts_;
  Action onClosed_;
};
