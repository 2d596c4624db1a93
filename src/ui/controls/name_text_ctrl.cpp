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

void SNameTextCtrl::Draw() {
  const Rect& rect = GetRect();
  SFontSet& fonts = Fonts();
  style_.Select(fonts);
  const int nameWidth = fonts.MeasureText(name_, rect.width).widest + kGap;
  const int descriptionWidth = fonts.MeasureText(description_, rect.width - nameWidth).widest;
  const int left = rect.x + (rect.width - nameWidth - descriptionWidth) / 2;
  fonts.DrawText({left, rect.y, nameWidth, rect.height}, name_);
  style_.In(descriptionColour_).Select(fonts);
  fonts.DrawText(Rect::FromEdges(left + nameWidth, rect.y, rect.Right(), rect.Bottom()),
                 description_);
}
