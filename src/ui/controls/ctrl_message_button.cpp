/*
 * Sizes a button to its caption and draws it as a bar with centred text. Both public set-ups end
 * in SetupWithMargin, which copies the bar pieces and the caption that Draw later uses. Only the
 * margin and the bar differ between them.
 */
#include "ui/controls/ctrl_message_button.h"

#include "graphics/display/display.h"
#include "ui/skin/skin.h"
#include "ui/skin/standard_pictures.h"
#include "ui/skin/text_styles.h"
#include "ui/ui_context.h"

namespace {

constexpr TextStyle kCaption{FontSlot::Normal, kPaperColour, kDarkGrey};
constexpr int kLongestCaption = 100;
constexpr int kSmallMargin = 26;
constexpr int kLargeMargin = 40;
constexpr int kSmallGap = 3;
constexpr int kLargeGap = 5;

}  // namespace

SCtrlMessageButton& SCtrlMessageButton::Setup(std::string_view caption) {
  return SetupWithMargin(caption, kMessageButtonBar,
                         Ui().IsSmallScreen() ? kSmallMargin : kLargeMargin);
}

SCtrlMessageButton& SCtrlMessageButton::SetupWithPictures(std::string_view caption,
                                                          const BarId& bar) {
  // Uses the large margin on small screens too, unlike Setup.
  return SetupWithMargin(caption, bar, kLargeMargin);
}

SCtrlMessageButton& SCtrlMessageButton::SetupWithMargin(std::string_view caption, const BarId& bar,
                                                        int margin) {
  const BarSkin skin = Ui().skin.Bar(bar);
  normal_ = skin.normal;
  pressed_ = skin.pressed;
  caption_ = caption;
  // MeasureText works with the current font, so the caption's style has to be selected before the
  // width is taken. A caption 60 wide with a margin of 26 makes a button 86 wide.
  kCaption.Select(Fonts());
  SetSize({Fonts().MeasureText(caption_, kLongestCaption).widest + margin, normal_[0].Height()});
  Release();
  return *this;
}

void SCtrlMessageButton::Draw() {
  const Rect& rect = GetRect();
  DrawFrameH(Display(), IsPressed() ? pressed_ : normal_, Transparency::SeeThrough, rect);
  (IsPressed() ? kCaption.In(kPaperShadeColour) : kCaption).Select(Fonts());
  // A button 20 high with a line of 13 puts the text 3 + 1 = 4 below its top.
  const int top = rect.y + (rect.height - Fonts().GetLineHeight()) / 2 + 1;
  Fonts().DrawTextCentred(Rect::FromEdges(rect.x, top, rect.Right(), rect.Bottom()), caption_);
}

int MessageButtonGap(const UiContext& ui) { return ui.IsSmallScreen() ? kSmallGap : kLargeGap; }
