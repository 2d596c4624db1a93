#include "screens/character/inventory/item_dialogs.h"

#include <string>
#include <utility>

#include "ui/dialog.h"

ItemDialogs::ItemDialogs(const InventoryParts& parts, Action onClosed)
    : parts_(parts), onClosed_(std::move(onClosed)) {}

// TODO: open SDialogItemRead in place of the message box.
void ItemDialogs::OpenItemReadDialog(const SItemType& type, std::string_view message) {
  parts_.screen.ShowMessageBox(type.readText + kLineBreak + std::string(message), kAnswerOk,
                               [this](int /*answer*/) { return onClosed_(); });
}

// TODO: open SDialogAlchemy.
void ItemDialogs::OpenAlchemyDialog(SItem& /*mortar*/) {}

// TODO: open SDialogRepair.
void ItemDialogs::OpenRepairDialog(SItem& /*hammer*/) {}
