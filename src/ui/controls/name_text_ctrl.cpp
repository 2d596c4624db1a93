/*
 * Lays out a name and a description as one centred pair and draws each in its own colour. The
 * widths are measured at each use rather than stored, and they depend on the selected font. So
 * style_ has to be selected before DescriptionBox or NameWidth is called.
 */
#include "ui/controls/name_text_ctrl.h"

namespace {

constexpr int kGap = 10;

}  // namespace

void SNameTextCtrl::SetStyle(const TextStyle& nameStyle, Colour descriptionColour) {
  style_ = nameStyle;
  descriptionColour_ = descriptionColour;
}

void SNameTextCtrl::SetName(std::string_view name) {
  name_ = name;
  Invalidate();
}

void SNameTextCtrl::SetTitle(std::string_view description) {
  description_ = description;
  Invalidate();
}

int SNameTextCtrl::NameWidth() const {
  return Fonts().MeasureText(name_, GetRect().width).widest + kGap;
}

Rect SNameTextCtrl::DescriptionBox() const {
  const Rect& rect = GetRect();
  const int nameWidth = NameWidth();
  const int descriptionWidth = Fonts().MeasureText(description_, rect.width - nameWidth).widest;
  // In a width of 200, a name of 40 with its gap of 10 and a description of 90 leave 60 spare: the
  // name starts 30 in, the description 80 in.
  const int left = rect.x + (rect.width - nameWidth - descriptionWidth) / 2;
  return Rect::FromEdges(left + nameWidth, rect.y, rect.Right(), rect.Bottom());
}

bool SNameTextCtrl::IsTextCut() const {
  style_.Select(Fonts());
  // Only the description is tested; a name that is cut is not reported.
  return Fonts().LayOutText(DescriptionBox(), description_).end < std::ssize(description_);
}

void SNameTextCtrl::Draw() {
  SFontSet& fonts = Fonts();
  style_.Select(fonts);
  const Rect box = DescriptionBox();
  const int nameWidth = NameWidth();
  fonts.DrawText({box.x - nameWidth, box.y, nameWidth, box.height}, name_);
  style_.In(descriptionColour_).Select(fonts);
  fonts.DrawText(box, description_);
}
