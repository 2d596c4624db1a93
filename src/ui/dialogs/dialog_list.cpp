/*
 * Sizes a frame around a list that the caller owns, with a title above and buttons below, and
 * reports the chosen row's key. Open takes the wanted size from the list's own rectangle and then
 * overwrites it, so the caller has to set that size before each call. The list has to live until
 * the dialog is answered, since OnCommand moves it and reads the key from it.
 */
#include "ui/dialogs/dialog_list.h"

#include <algorithm>

#include "graphics/display/display.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/skin.h"

namespace {

constexpr ButtonId kListUpButton{Pictures::kListsUpButton};
constexpr ButtonId kListDownButton{Pictures::kListsDownButton};
constexpr Size kPageButtonSize{20, 12};
constexpr int kPageButtonGap = 5;

constexpr int kSideMargin = 50;
// Where the screen is too narrow, the margins give way before the rows do.
constexpr int kLeastLeftMargin = 16;
constexpr int kLeastRightMargin = 36;
constexpr int kTopMargin = 41;
constexpr int kSpareHeight = 102;
constexpr int kButtonsFromBottom = 70;
constexpr Size kSmallest{180, 154};
// The area in which the dialog is placed before it is shifted onto the screen.
constexpr Size kArea{380, 320};

}  // namespace

void SDialogList::Open(SDialogListCtrl& list, std::string_view title) {
  RemoveAllCtrls();
  SetNoBackground();
  list_ = &list;
  result_.clear();
  // Placed with empty rectangles for now, because the height of the button goes into the frame's
  // height; PlaceButtons moves them once the frame is fixed.
  PlaceAt(ok_, kAnswerOk, {}).Setup("Ok");
  PlaceAt(cancel_, kAnswerCancel, {}).Setup("Cancel");

  const int screenWidth = Ui().display.Width();
  const int titleWidth = std::min(ContentWidth(list.GetRect().width, title),
                                  screenWidth - kLeastLeftMargin - kLeastRightMargin);
  // On a screen 240 wide the title gets at most 240 - 16 - 36 = 188. The margins then shrink from
  // 100 to 52, and the left one is min(26, 16) = 16, which leaves 36 on the right.
  const int margins = std::min(2 * kSideMargin, screenWidth - titleWidth);
  const int leftMargin = std::min(margins / 2, margins - kLeastRightMargin);
  const int titleHeight = TitleHeight(title, titleWidth);
  const int otherHeight = titleHeight + ok_.GetRect().height + kSpareHeight;
  // With a screen height of 240, 160 taken by the rest and lines of 15, 80 / 15 gives 5 whole
  // rows. At least one row is kept even where none fits.
  const int rowsThatFit = std::max((Ui().display.Height() - otherHeight) / list.LineHeight(), 1);
  const int listHeight = std::min(list.GetRect().height, rowsThatFit * list.LineHeight());
  const int width = std::max(titleWidth + margins, kSmallest.width);
  const int height = std::max(listHeight + otherHeight, kSmallest.height);
  // A third of the spare height goes above: a dialog of 280 by 200 starts at 50, 40.
  SetRect({(kArea.width - width) / 2, (kArea.height - height) / 3, width, height});
  KeepOnScreen();

  // Read after KeepOnScreen, which may have moved the frame.
  const Point corner = GetRect().Origin() + Point{leftMargin, kTopMargin};
  PlaceAt(list, list.Id(), {corner.x, corner.y + titleHeight, width - margins, listHeight})
      .Refresh(true);
  PlaceAt(title_, kTitleId, Rect::At(corner, {titleWidth, titleHeight})).Setup(title, kMessageText);
  PlaceButtons();
  if (list.RowCount() > list.RowsPerPage()) PlacePageButtons(list);
  // Open does not go through BeginLayout, so it has to restart the pen gate itself.
  ResetTimer();
}

// A title that would wrap widens the list.
int SDialogList::ContentWidth(int listWidth, std::string_view title) {
  SFontSet& fonts = Ui().fonts;
  kMessageText.Select(fonts);
  if (listWidth >= kWidestList || fonts.MeasureText(title, listWidth).lines <= 1) return listWidth;
  const int width = std::min(fonts.GetTextWidth(title) + 1, kWidestList);
  // A line that measures wider than the limit still widens the result.
  return std::max(width, fonts.MeasureText(title, width).widest);
}

int SDialogList::TitleHeight(std::string_view title, int width) {
  SFontSet& fonts = Ui().fonts;
  kMessageText.Select(fonts);
  // The extra half line separates the title from the rows.
  return fonts.GetLineHeight() * fonts.MeasureText(title, width).lines + fonts.GetLineHeight() / 2;
}

void SDialogList::PlaceButtons() {
  const Rect& rect = GetRect();
  const int step = ok_.GetRect().width + MessageButtonGap(Ui());
  // Centres the pair: in a frame 300 wide, with buttons of 80 and a gap of 10, the left one starts
  // 65 from the edge.
  const int left = rect.x + (rect.width - step - cancel_.GetRect().width) / 2;
  ok_.SetPos({left, rect.Bottom() - kButtonsFromBottom});
  cancel_.SetPos({left + step, rect.Bottom() - kButtonsFromBottom});
}

void SDialogList::PlacePageButtons(SDialogListCtrl& list) {
  const Rect& rows = list.GetRect();
  const int x = rows.Right() + kPageButtonGap;
  PlaceAt(pageUp_, kPageUpId, Rect::At({x, rows.y}, kPageButtonSize))
      .SetupPicture(kListUpButton)
      .SetTransparent();
  PlaceAt(pageDown_, kPageDownId,
          Rect::At({x, rows.Bottom() - kPageButtonSize.height}, kPageButtonSize))
      .SetupPicture(kListDownButton)
      .SetTransparent();
}

void SDialogList::Draw() {
  DrawFrame(Ui().display, Ui().skin.Panel(kPaperPanel), Transparency::SeeThrough, GetRect());
  // The panel has just been drawn over the whole rectangle, so every shown control has to be
  // painted again, not only the dirty ones.
  Invalidate();
  Paint();
}

StateCode SDialogList::OnCommand(int id) {
  if (id != kPageUpId && id != kPageDownId) {
    // Set before Answer, because the owner's handler may run inside that call. Commands other than
    // Ok and paging leave the result empty.
    result_ = id == kAnswerOk ? list_->GetRowKey() : std::string();
    return Answer(id);
  }
  if (id == kPageUpId) {
    list_->MoveUp();
  } else {
    list_->MoveDown();
  }
  Draw();
  return StateCode::Stay;
}
