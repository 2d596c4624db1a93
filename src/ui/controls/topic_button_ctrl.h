#pragma once

#include <string>
#include <string_view>

#include "ui/ctrl.h"
#include "ui/skin/text_styles.h"

// A choice written as a bullet and a wrapped caption, which lights up while it is pressed or
// checked. It keeps its position and width, and is as high as its lines.
class STopicButtonCtrl : public SCtrl {
 public:
  STopicButtonCtrl() : SCtrl(kKeyEvents | kPenEvents) {}

  STopicButtonCtrl& Setup(std::string_view caption, const TextStyle& style = kValueText,
                          Colour highlight = kYellow, Key shortcut = Key::None);
  // Measures again, with the large screens' indent on every screen.
  void SetCaption(std::string_view caption);

  int HandleKey(Key key) override;
  int HandlePen(const PenEvent& pen) override;
  void Draw() override;
  std::string ShownText() const override { return caption_; }

 private:
  void Measure(std::string_view caption, int bulletGap);

  std::string caption_;
  TextStyle style_;
  Colour highlight_;
  Key shortcut_ = Key::None;
  int indent_ = 0;
};
