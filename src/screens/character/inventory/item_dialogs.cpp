/*
 * Owns the reading, alchemy and repair dialogs and opens them over the items page. Whichever way
 * one closes, the pack callback runs.
 */
#include "screens/character/inventory/item_dialogs.h"

#include <utility>

#include "game/game_context.h"

ItemDialogs::ItemDialogs(const InventoryParts& parts, Action onPackChanged)
    : screen_(parts.screen),
      onPackChanged_(std::move(onPackChanged)),
      reading_(parts.context.ui),
      alchemy_(parts.context),
      repair_(parts.context) {}

void ItemDialogs::OpenItemReadDialog(const SItemType& type, std::string_view message) {
  reading_.Open(type);
  Show(reading_);
  // Comes after Show, so that the message lies over the open text.
  if (!message.empty()) reading_.ShowMessageBox(message);
}

void ItemDialogs::OpenAlchemyDialog(const SItem& mortar) {
  // Alchemy also gets the callback itself, as it can use up items while still open.
  alchemy_.Open(mortar, onPackChanged_);
  Show(alchemy_);
}

void ItemDialogs::OpenRepairDialog(const SItem& hammer) {
  repair_.Open(hammer);
  Show(repair_);
}

void ItemDialogs::Show(SDialog& dialog) {
  screen_.OpenSubDialog(dialog, [this](int /*answer*/) { return onPackChanged_(); });
}
