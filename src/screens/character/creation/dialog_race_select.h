#pragma once

#include <array>

#include "data/tables/character_ids.h"
#include "ui/controls/dialog_list_ctrl.h"
#include "ui/controls/pic_ctrl.h"
#include "ui/dialog.h"
#include "ui/skin/picture_set.h"

struct GameContent;

// Lists the races, and shows the portrait, the story and the ability of the highlighted one. It
// answers kOkId or kCancelId.
class SDialogRaceSelect : public SDialog {
 public:
  SDialogRaceSelect(UiContext& ui, const GameContent& content);

  void Open(Race race);
  Race GetRace() const { return static_cast<Race>(list_.GetRowData()); }
  // For the owner, once the dialog has closed.
  void FreePictures() { portraits_.Release(); }

 private:
  void ShowRace();
  void ShowAbility(std::string_view name);

  const GameContent& content_;
  PictureSet portraits_;
  SDialogListCtrl list_;
  SPicCtrl portrait_;
  STextCtrl description_;
  std::array<STextCtrl, 2> effects_;
};
