/*
 * Lays out and draws a bullet with a wrapped caption, and answers with the control's id on a tap
 * or its shortcut. Setup and SetCaption both end in Measure, which settles the indent and height
 * that Draw uses. The control has to be attached and have its width first, because Measure needs
 * the fonts and wraps to that width.
 */
#include "ui/controls/topic_button_ctrl.h"

#include "ui/controls/text_drawing.h"
#include "ui/ui_context.h"

namespace {

constexpr std::string_view kBullet = "\x94";
constexpr int kSmallBulletGap = 2;
constexpr int kLargeBulletGap = 4;

}  // namespace

STopicButtonCtrl& STopicButtonCtrl::Setup(std::string_view caption, const TextStyle& style,
                                          Colour highlight, Key shortcut) {
  style_ = style;
  highlight_ = highlight;
  shortcut_ = shortcut;
  Measure(caption, Ui().IsSmallScreen() ? kSmallBulletGap : kLargeBulletGap);
  return *this;
}

void STopicButtonCtrl::SetCaption(std::string_view caption) { Measure(caption, kLargeBulletGap); }

void STopicButtonCtrl::Measure(std::string_view caption, int bulletGap) {
  caption_ = caption;
  style_.Select(Fonts());
  indent_ = Fonts().GetCharWidth(kBullet.front()) + bulletGap;
  const int width = GetRect().width;
  // With a width of 200 and an indent of 12 the caption wraps at 188, and three lines make the
  // height three pitches.
  SetSize({width, Fonts().MeasureText(caption_, width - indent_).lines * LinePitch(Fonts())});
  Invalidate();
}

int STopicButtonCtrl::HandleKey(Key key) {
  // Without the test for None, a control that has no shortcut would answer Key::None.
  return IsEnabled() && shortcut_ != Key::None && key == shortcut_ ? Id() : kNoCommand;
}

int STopicButtonCtrl::HandlePen(const PenEvent& pen) {
  return IsEnabled() ? AnswerTap(pen) : kNoCommand;
}

void STopicButtonCtrl::Draw() {
  const Rect& rect = GetRect();
  const bool lit = IsEnabled() && (IsPressed() || IsChecked());
  (lit ? style_.In(highlight_) : style_).Select(Fonts());
  Fonts().DrawText({rect.x, rect.y, indent_ + 1, rect.height}, kBullet);
  Fonts().DrawText({rect.x + indent_, rect.y, rect.width - indent_, rect.height}, caption_);
}
