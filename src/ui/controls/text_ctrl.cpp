/*
 * Wraps and aligns a text within the control. SetText works out textOrigin_ from the style and the
 * rectangle, and Draw reuses it, so a moved or resized control needs its text set again. The
 * selected font is shared state, so the style is selected again before measuring and drawing.
 */
#include "ui/controls/text_ctrl.h"

#include <algorithm>
#include <iterator>

#include "ui/controls/text_drawing.h"

STextCtrl& STextCtrl::Setup(std::string_view text, const TextStyle& style) {
  style_ = style;
  SetText(text);
  return *this;
}

void STextCtrl::SetText(std::string_view text) {
  // SetStyle passes a view of text_ itself, so the new string is built before the old one is
  // replaced.
  text_ = std::string(text);
  Invalidate();

  const Rect& rect = GetRect();
  style_.Select(Fonts());
  const int height = Fonts().MeasureText(text_, rect.width).lines * LinePitch(Fonts());
  // Two lines with a pitch of 15 in a height of 60 leave 30 spare: Middle moves the text down 15,
  // Bottom 30. A text that is too tall starts at the top.
  const int spare = std::max(rect.height - height, 0);
  textOrigin_ = rect.Origin();
  if (style_.verticalAlign == TextVerticalAlign::Middle) textOrigin_.y += spare / 2;
  if (style_.verticalAlign == TextVerticalAlign::Bottom) textOrigin_.y += spare;
}

// Lines that do not fit the box, or a glyph wider than the box by itself; the measure includes
// two pixels of gap after the widest line.
bool STextCtrl::IsTextCut() const {
  style_.Select(Fonts());
  return Fonts().LayOutText(GetRect(), text_).end < std::ssize(text_) ||
         Fonts().MeasureText(text_, GetRect().width).widest - 2 > GetRect().width;
}

void STextCtrl::Draw() {
  const Rect& rect = GetRect();
  TextFlags flags = kTextWrapped;
  if (style_.align != TextAlign::Left) {
    flags = style_.align == TextAlign::Centre ? kTextCentred : kTextRight;
    if (style_.outlined) {
      // The black copies go first, so that the text itself lands on top of them.
      style_.In(kBlack).On(kBlack).Select(Fonts());
      DrawTextOutline(Fonts(), Rect::At(textOrigin_, rect.GetSize()), text_, flags);
    }
  }
  style_.Select(Fonts());
  Fonts().DrawText(Rect::At(textOrigin_, {rect.width, rect.Bottom() - textOrigin_.y}), text_,
                   flags);
}
