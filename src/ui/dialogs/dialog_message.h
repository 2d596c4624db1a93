#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "ui/controls/ctrl_message_button.h"
#include "ui/controls/dialog_text_ctrl.h"
#include "ui/dialog.h"

// The message and question box: a text on paper and a row of buttons, one of which is the answer.
// A long text is paged with "Continue" first. A box without buttons answers any key, or a tap on
// it, with 0. It never closes itself.
class SDialogMessage : public SDialog {
 public:
  using SDialog::SDialog;

  // An empty text for Open, for callers that collect paragraphs before the box exists.
  static std::unique_ptr<SDialogTextCtrl> MakeText(SDialog& owner);

  void Open(std::string_view text, MessageButtons buttons, Placement placement);
  void Open(std::unique_ptr<SDialogTextCtrl> text, MessageButtons buttons, Placement placement);
  // Of the question, whether or not they show yet.
  int ButtonCount() const;

  void Draw() override;
  StateCode OnCommand(int id) override;
  StateCode HandleKey(Key key) override;
  StateCode HandlePen(const PenEvent& pen) override;
  StateCode HandleTick() override { return StateCode::Stay; }

 private:
  static constexpr size_t kButtonKinds = 10;

  void SetUpButtons(MessageButtons buttons);
  int ButtonsWidth() const;
  void PlaceButtons(int yOffset);
  Rect LayOut(Placement placement);
  void DrawFrameAndText();

  std::unique_ptr<SDialogTextCtrl> text_;
  std::array<SCtrlMessageButton, kButtonKinds> buttons_;
  MessageButtons question_ = 0;
  MessageButtons shown_ = 0;
  bool paging_ = false;
};
