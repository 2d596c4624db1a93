#pragma once

#include <string_view>

#include "ui/controls/button_ctrl.h"
#include "ui/controls/dialog_list_ctrl.h"
#include "ui/handler.h"

class SDialog;
class Transcript;

// The list that a script offers in a conversation, with its buttons, at the end of the transcript.
class TalkChoices {
 public:
  // The handler gets the chosen row's id and its words, after the list has gone. "Cancel" has no
  // id.
  using OnChoice = Handler<std::string_view, std::string_view>;

  // The ids of its controls, apart from those of the conversation's layout.
  static constexpr int kListId = 0x6000;
  static constexpr int kPageUpId = 0x6100;
  static constexpr int kPageDownId = 0x6200;
  static constexpr int kChooseId = 0x6300;
  static constexpr int kDeclineId = 0x6400;

  TalkChoices(SDialog& screen, Transcript& transcript, OnChoice onChoice);

  // Begins an empty list. Rows count only while one is open.
  void Open();
  void Add(std::string_view id, std::string_view title);
  bool IsOpen() const { return open_; }

  void Show();
  void Close();

 private:
  void SetUpList();
  void PlacePageButtons();
  void PlaceButtons();
  StateCode Choose(std::string_view id, std::string_view words);

  SDialog& screen_;
  Transcript& transcript_;
  OnChoice onChoice_;
  bool open_ = false;

  SDialogListCtrl list_;
  SButtonCtrl pageUp_;
  SButtonCtrl pageDown_;
  SButtonCtrl ok_;
  SButtonCtrl cancel_;
};
