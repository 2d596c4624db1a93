#pragma once

#include <string>
#include <string_view>

#include "ui/ctrl.h"
#include "ui/skin/frames.h"
#include "ui/skin/picture_ids.h"

// The text button of message boxes, as wide as its caption needs. It answers a tap with its id.
class SCtrlMessageButton : public SCtrl {
 public:
  SCtrlMessageButton() : SCtrl(kKeyEvents | kPenEvents) {}

  // Both size the button and leave its position.
  SCtrlMessageButton& Setup(std::string_view caption);
  SCtrlMessageButton& SetupWithPictures(std::string_view caption, const BarId& bar);

  // Takes pixels off the margins beside the caption.
  void Narrow(int pixels) { SetSize({GetRect().width - pixels, GetRect().height}); }

  int HandlePen(const PenEvent& pen) override { return AnswerTap(pen); }
  void Draw() override;
  std::string ShownText() const override { return caption_; }

 private:
  SCtrlMessageButton& SetupWithMargin(std::string_view caption, const BarId& bar, int margin);

  BarPieces normal_;
  BarPieces pressed_;
  std::string caption_;
};

// The room between neighbouring message buttons.
int MessageButtonGap(const UiContext& ui);
