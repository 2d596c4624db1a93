#pragma once

#include <array>

#include "data/tables/character_ids.h"
#include "ui/controls/dialog_list_ctrl.h"
#include "ui/dialog.h"

class SSkillTable;

// Lists the classes, and shows the primary skills of the highlighted one. It answers kOkId or
// kCancelId.
class SDialogSelectClass : public SDialog {
 public:
  SDialogSelectClass(UiContext& ui, const SSkillTable& skills) : SDialog(ui), skills_(skills) {}

  // Always at the first class.
  void Open();
  CharClass GetClass() const { return static_cast<CharClass>(list_.GetRowData()); }

 private:
  void ShowClass();

  const SSkillTable& skills_;
  SDialogListCtrl list_;
  std::array<STextCtrl, kPrimarySkillCount> skillNames_;
};
