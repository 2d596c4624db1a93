/*
 * Shows a face from the skin with a caption over it, and turns keys and pen events into the
 * button's id or kNoCommand. Each set-up first replaces the whole look through Restart and then
 * loads its pictures or bar pieces, so the chained setters have to come after it. Drawing works
 * out the face and the caption anew from the pressed, checked and enabled states.
 */
#include "ui/controls/button_ctrl.h"

#include <utility>

#include "graphics/display/display.h"
#include "ui/skin/skin.h"
#include "ui/ui_context.h"

namespace {

constexpr int kCaptionDrop = 2;
constexpr Point kPressedCaptionShift{2, 1};

}  // namespace

// The new look is built aside and then moved in, so a disabled picture or transparency from an
// earlier set-up is gone. It also means that `caption` may be a view of the present caption, as it
// is copied before that is replaced.
void SButtonCtrl::Restart(std::string_view caption, const CaptionStyle& style, Key shortcut) {
  Look look;
  look.caption = caption;
  look.captionStyle = style;
  look_ = std::move(look);
  shortcut_ = shortcut;
  repeats_ = false;
  Invalidate();
}

SButtonCtrl& SButtonCtrl::SetupPicture(ButtonId pictures, Key shortcut) {
  return SetupPictureText(pictures, {}, {}, shortcut);
}

SButtonCtrl& SButtonCtrl::SetupPictureText(ButtonId pictures, std::string_view caption,
                                           const CaptionStyle& style, Key shortcut) {
  Restart(caption, style, shortcut);
  look_.normalPicture = Ui().skin.Picture(pictures.Normal());
  look_.downPicture = Ui().skin.Picture(pictures.Pressed());
  SetSize(look_.normalPicture.GetSize());
  return *this;
}

SButtonCtrl& SButtonCtrl::SetupText(const BarId& bar, std::string_view caption,
                                    const CaptionStyle& style, Key shortcut) {
  Restart(caption, style, shortcut);
  const BarSkin skin = Ui().skin.Bar(bar);
  look_.isBar = true;
  look_.normalBar = skin.normal;
  look_.downBar = skin.pressed;
  return *this;
}

void SButtonCtrl::SetCaption(std::string_view caption) {
  look_.caption = caption;
  Invalidate();
}

SButtonCtrl& SButtonCtrl::SetTransparent() {
  look_.transparency = Transparency::SeeThrough;
  return *this;
}

SButtonCtrl& SButtonCtrl::SetRepeat() {
  repeats_ = true;
  return *this;
}

SButtonCtrl& SButtonCtrl::SetDisabledPicture(PictureId picture) {
  look_.disabledPicture = Ui().skin.Picture(picture);
  return *this;
}

int SButtonCtrl::HandleKey(Key key) {
  return IsEnabled() && shortcut_ != Key::None && key == shortcut_ ? Id() : kNoCommand;
}

int SButtonCtrl::HandlePen(const PenEvent& pen) {
  if (!IsEnabled()) return kNoCommand;
  const int tapped = AnswerTap(pen);
  if (!repeats_) return tapped;
  // For a repeating button the id of a finished tap only causes a repaint; the answer rests on
  // whether the button is still pressed.
  if (tapped != kNoCommand) Draw();
  return IsPressed() ? Id() : kNoCommand;
}

void SButtonCtrl::Draw() {
  DrawFace();
  if (!look_.caption.empty()) DrawCaption();
}

void SButtonCtrl::DrawFace() {
  const bool down = IsPressed() || IsChecked() || !IsEnabled();
  if (look_.isBar) {
    DrawFrameH(Display(), down ? look_.downBar : look_.normalBar, look_.transparency, GetRect());
    return;
  }
  const SPictureData* picture = down ? &look_.downPicture : &look_.normalPicture;
  // Replaces the down picture that a disabled button would otherwise show. Bars have returned by
  // now, so it has no effect on them.
  if (!IsEnabled() && look_.disabledPicture) picture = &*look_.disabledPicture;
  DrawPicture(Display(), *picture, look_.transparency, GetRect().Origin());
}

void SButtonCtrl::DrawCaption() {
  const Rect& rect = GetRect();
  const CaptionStyle& style = look_.captionStyle;
  (IsPressed() || !IsEnabled() ? style.down : style.normal).Select(Fonts());
  // The style is selected first because the line height is that of the current font. In a button
  // 24 high with a line of 14, the text starts 5 + 2 = 7 below the top, or 8 while pressed. A
  // checked button keeps the normal caption in place.
  Point origin{rect.x, rect.y + (rect.height - Fonts().GetLineHeight()) / 2 + kCaptionDrop};
  if (IsPressed()) origin = origin + kPressedCaptionShift;
  Fonts().DrawTextCentred(Rect::FromEdges(origin.x, origin.y, rect.Right(), rect.Bottom()),
                          look_.caption);
}
