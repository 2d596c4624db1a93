#pragma once

#include <string>
#include <string_view>

#include "ui/ctrl.h"
#include "ui/skin/text_styles.h"

// A label: a text wrapped inside its rectangle. It paints no background, so a dialog that changes
// a label repaints itself.
class STextCtrl : public SCtrl {
 public:
  // Both place the text in the rectangle as it is now.
  STextCtrl& Setup(std::string_view text, const TextStyle& style = kBodyText);
  void SetText(std::string_view text);
  void SetStyle(const TextStyle& style) { Setup(text_, style); }

  void Draw() override;
  std::string ShownText() const override { return text_; }
  bool IsTextCut() const override;

 private:
  std::string text_;
  TextStyle style_;
  Point textOrigin_;
};
