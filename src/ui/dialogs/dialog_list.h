#pragma once

#include <string>
#include <string_view>

#include "ui/controls/ctrl_message_button.h"
#include "ui/controls/dialog_list_ctrl.h"
#include "ui/dialog.h"

// The choice box of the game screen: a title over the caller's list, on paper. It answers
// kAnswerOk or kAnswerCancel, and never closes itself.
class SDialogList : public SDialog {
 public:
  // What the caller fits its list to.
  static constexpr int kWidestList = 340;
  static constexpr int kRowsPerPage = 8;
  // The buttons that page through a list longer than that.
  static constexpr int kPageUpId = 0x100;
  static constexpr int kPageDownId = 0x101;

  using SDialog::SDialog;

  // The list is attached, set up, filled and fitted to its rows, and stays the caller's.
  void Open(SDialogListCtrl& list, std::string_view title);
  // The key of the row chosen with "Ok"; empty after any other answer.
  const std::string& Result() const { return result_; }

  void Draw() override;
  StateCode OnCommand(int id) override;
  StateCode HandleTick() override { return StateCode::Stay; }

 private:
  int ContentWidth(int listWidth, std::string_view title);
  int TitleHeight(std::string_view title, int width);
  void PlaceButtons();
  void PlacePageButtons(SDialogListCtrl& list);

  SDialogListCtrl* list_ = nullptr;
  std::string result_;
  STextCtrl title_;
  SCtrlMessageButton ok_;
  SCtrlMessageButton cancel_;
  SButtonCtrl pageUp_;
  SButtonCtrl pageDown_;
};
