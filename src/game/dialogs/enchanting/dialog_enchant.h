#pragma once

#include <optional>

#include "game/dialogs/enchanting/dialog_enchant_entry_other.h"
#include "game/dialogs/enchanting/dialog_enchant_entry_wand_scroll.h"
#include "game/dialogs/enchanting/enchantment.h"
#include "ui/controls/dialog_list_ctrl.h"
#include "ui/dialog.h"

// The workbench: the player adds, changes and removes the entries of one item, and OK has them
// written into it. It answers kOkId when it is done and kCancelId when the player gives up.
class SDialogEnchant final : public SDialog {
 public:
  explicit SDialogEnchant(GameContext& context);

  // `enchanter` is null for a spell.
  void Open(const SNpc* enchanter, SItem& item, int storageLimit);

 private:
  void PlaceEntries();
  void PlaceMoney();
  void FillList();
  void ShowSums();

  // Null for an item that takes no entries.
  EntryEditor* FindEditor();
  void AddEntry();
  void ModifyEntry();
  void RemoveEntry();
  // What the editor keeps goes in at `position`; if it keeps nothing, `previous` does.
  void OpenEditor(EntryEditor& editor, const std::optional<SEffect>& previous, int position);
  StateCode Apply();

  GameContext& context_;
  std::optional<Enchantment> enchantment_;

  SDialogEnchantEntryWandScroll spellEditor_{context_};
  SDialogEnchantEntryOther gearEditor_{context_};
  SDialogListCtrl list_;
  STextCtrl storage_;
  STextCtrl price_;
  STextCtrl gold_;
};
