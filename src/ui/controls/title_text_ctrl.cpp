/*
 * Shows a title and a body that is split into pages to fit the control. SetText measures the
 * title, cuts the body into pages and goes to the first; SetPage then moves between them. The
 * cutting uses the style and rectangle of that moment, so Setup has to come before SetText, and a
 * resize calls for a new SetText. The title is drawn on page 0 only.
 */
#include "ui/controls/title_text_ctrl.h"

#include <algorithm>

#include "graphics/display/display.h"
#include "ui/controls/text_drawing.h"
#include "ui/ui_context.h"

namespace {

constexpr int kLargeScreenGap = 2;
constexpr int kSmallScreenGap = 4;

}  // namespace

STitleTextCtrl& STitleTextCtrl::Setup(const Style& style) {
  style_ = style;
  title_.clear();
  pages_.clear();
  SetPage(0);
  return *this;
}

void STitleTextCtrl::SetText(std::string_view title, std::string_view body, TitleColour colour) {
  title_ = title;
  titleColour_ = style_.titleColour;
  if (colour == TitleColour::Second) titleColour_ = style_.secondTitleColour;
  if (colour == TitleColour::Third) titleColour_ = style_.thirdTitleColour;
  // TitleHeight measures title_, and CutIntoPages takes this offset off the first page, so the
  // order of these steps matters.
  bodyOffset_ = style_.topOffset + TitleHeight();
  CutIntoPages(body);
  SetPage(0);
}

void STitleTextCtrl::SetPage(int page) {
  // Without pages the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  page_ = std::clamp(page, 0, std::max(PageCount() - 1, 0));
  Invalidate();
  OnPagingChanged();
}

int STitleTextCtrl::TitleHeight() {
  Fonts().SetFont(style_.titleFont, style_.titleColour, style_.background);
  const bool small = Ui().IsSmallScreen();
  int lines = Fonts().MeasureText(title_, TextWidth()).lines;
  if (style_.titleGap && !title_.empty() && !small) lines = std::max(lines, 2);
  if (style_.singleLineTitle) lines = 1;

  // With a pitch of 15, a one-line title with titleGap, but not singleLineTitle, takes 2 * 15 + 2
  // = 32 on a larger screen, 15 + 4 = 19 on a small one, and 15 on a small one that is also tiny.
  const int height = lines * LinePitch(Fonts());
  if (!small) return height + kLargeScreenGap;
  const bool gap = style_.titleGap && lines <= 1 && !Ui().IsTinyScreen();
  return height + (gap ? kSmallScreenGap : 0);
}

void STitleTextCtrl::CutIntoPages(std::string_view body) {
  Fonts().SetFont(style_.bodyFont, style_.bodyColour, style_.background);
  const int pitch = LinePitch(Fonts());
  std::string text(body);
  // Page breaks in the body become plain line breaks, so pages are split by height alone.
  std::ranges::replace(text, kPageBreak, kLineBreak);

  pages_.assign(1, {});
  // A first page without room for a line never fills, and takes the whole body.
  int linesLeft = (GetRect().height - bodyOffset_) / pitch;
  // A height of 100, a body offset of 32 and a pitch of 15 give 68 / 15 = 4 lines, so the fourth
  // line break opens the second page.
  for (const char character : Fonts().WrapText(text, TextWidth())) {
    pages_.back().push_back(character);
    if (character == kLineBreak && --linesLeft == 0) {
      pages_.emplace_back();
      linesLeft = GetRect().height / pitch;
    }
  }
  // A body whose last break fills a page leaves an empty page behind it. A sole empty page stays,
  // so pages_ is not empty after SetText.
  if (PageCount() > 1 && pages_.back().empty()) pages_.pop_back();
}

Rect STitleTextCtrl::TextBox(int topOffset) const {
  const Rect& rect = GetRect();
  return {rect.x + style_.margin, rect.y + topOffset, TextWidth() + 1, rect.height - topOffset};
}

void STitleTextCtrl::Draw() {
  if (!IsShown()) return;
  if (style_.fills) Display().FillRect(GetRect(), style_.background.ToRgb565());
  // After Setup and before SetText there is only the background to show.
  if (pages_.empty()) return;
  if (page_ == 0) {
    Fonts().SetFont(style_.titleFont, titleColour_, style_.background);
    Fonts().DrawText(TextBox(style_.topOffset), title_,
                     style_.singleLineTitle ? kTextOneLine : kTextWrapped);
  }
  Fonts().SetFont(style_.bodyFont, style_.bodyColour, style_.background);
  Fonts().DrawText(TextBox(page_ == 0 ? bodyOffset_ : style_.topOffset), pages_[page_]);
}

std::string STitleTextCtrl::ShownText() const {
  if (pages_.empty()) return {};
  return page_ == 0 ? title_ + kLineBreak + pages_[page_] : pages_[page_];
}
