/*
 * Keeps rows, one selection and the top row of the shown page, and draws or hit-tests just that
 * page. Changes of the selection by key or by code go through SetSelection, which limits the index
 * and turns to its page; the pen sets the selection directly, as it can only reach rows already
 * shown. Input is answered through Report, which stores the kind of activation before the id goes
 * back, so the dialog can ask LastActivation on receiving it. The rows per page are worked out
 * only in Refresh, so a new height or line height needs another call.
 */
#include "ui/controls/dialog_list_ctrl.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "graphics/display/display.h"
#include "ui/controls/text_drawing.h"
#include "ui/skin/skin.h"
#include "ui/skin/standard_pictures.h"
#include "ui/ui_context.h"

namespace {

constexpr int kFrameOutset = 3;
constexpr int kFittedMargin = 10;

}  // namespace

// Takes the line height from the style's font, so SetLineHeight has to come later. The right
// column is removed, but the outline, the selection colours and both pen options stay as they
// were.
SDialogListCtrl& SDialogListCtrl::Setup(const TextStyle& style) {
  style_ = style;
  style_.Select(Fonts());
  lineHeight_ = Fonts().GetLineHeight();
  selection_ = kNoSelection;
  drawsBackground_ = true;
  drawsFrame_ = true;
  return SetTextColumn(0);
}

SDialogListCtrl& SDialogListCtrl::SetNoBackground() {
  drawsBackground_ = false;
  return *this;
}

SDialogListCtrl& SDialogListCtrl::SetNoFrame() {
  drawsFrame_ = false;
  return *this;
}

SDialogListCtrl& SDialogListCtrl::SetOutlineColour(Colour colour) {
  outline_ = colour;
  return *this;
}

SDialogListCtrl& SDialogListCtrl::SetSelectionColours(Colour text, Colour bar) {
  selectionColours_ = {text, bar};
  return *this;
}

SDialogListCtrl& SDialogListCtrl::SetPictureColumn(int width, PictureId first, int count) {
  // Has to come before the pictures are added, since it empties the list of them. DrawRightColumn
  // draws the rows' right texts whenever that list is empty.
  SetTextColumn(width);
  for (int mark = 0; mark < count; ++mark) markPictures_.push_back(Ui().skin.Picture(first + mark));
  return *this;
}

SDialogListCtrl& SDialogListCtrl::SetTextColumn(int width) {
  rightColumnWidth_ = width;
  markPictures_.clear();
  return *this;
}

SDialogListCtrl& SDialogListCtrl::SetClearOnOutside() {
  clearsOnOutside_ = true;
  return *this;
}

SDialogListCtrl& SDialogListCtrl::SetRepeatActivation() {
  repeatsActivation_ = true;
  return *this;
}

void SDialogListCtrl::Changed() {
  Invalidate();
  OnPagingChanged();
}

// The top row stays until the next SetSelection. That does no harm to drawing, as EndOfPage is
// never more than the row count and the loops over the page then find nothing.
void SDialogListCtrl::Clear() {
  rows_.clear();
  selection_ = kNoSelection;
  Changed();
}

void SDialogListCtrl::AddRow(SDialogListItem row) {
  rows_.push_back(std::move(row));
  Changed();
}

void SDialogListCtrl::SetRow(int index, SDialogListItem row) {
  if (index < 0 || index >= RowCount()) return;
  // The number is saved into the new row before the old one is overwritten. The key is not kept:
  // it comes from the new row. An index outside the list changes nothing.
  row.data = rows_[index].data;
  rows_[index] = std::move(row);
  Invalidate();
}

void SDialogListCtrl::Refresh(bool keepSelection) {
  // Only whole rows count: a height of 100 with lines of 16 gives 6. The result is at least 1
  // because ScrollToSelection divides by it.
  rowsPerPage_ = std::max(GetRect().height / std::max(lineHeight_, 1), 1);
  SetSelection(keepSelection && SelectedRow() ? selection_ : 0);
}

void SDialogListCtrl::FitToRows(int maxWidth, int maxRows) {
  Fonts().SetFont(FontSlot::Normal, style_.colour, style_.background);
  int widest = 0;
  for (const SDialogListItem& row : rows_) {
    widest = std::max(widest, Fonts().MeasureText(row.text, maxWidth).widest);
  }
  // With the widest text at 70, 12 rows, a limit of 8 and lines of 14, the control becomes 80 by
  // 112. Refresh has to follow, to derive the 8 rows per page from the new height.
  SetSize({widest + kFittedMargin, std::min(RowCount(), maxRows) * lineHeight_});
  Refresh();
}

void SDialogListCtrl::SetSelection(int index) {
  // In an empty list both limits are -1, so any index ends as kNoSelection.
  selection_ = std::clamp(index, kNoSelection, RowCount() - 1);
  ScrollToSelection();
}

void SDialogListCtrl::SelectByText(std::string_view key) {
  const auto row = std::ranges::find(rows_, key, &SDialogListItem::key);
  SetSelection(row == rows_.end() ? 0 : static_cast<int>(row - rows_.begin()));
}

void SDialogListCtrl::SelectByData(int data) {
  const auto row = std::ranges::find(rows_, data, &SDialogListItem::data);
  SetSelection(row == rows_.end() ? 0 : static_cast<int>(row - rows_.begin()));
}

void SDialogListCtrl::ScrollToSelection() {
  // The integer division finds the first row of the page: row 17 with 8 rows per page gives 17 / 8
  // * 8 = 16. Without a selection the first page is shown.
  topRow_ = std::max(selection_, 0) / rowsPerPage_ * rowsPerPage_;
  Changed();
}

const SDialogListItem* SDialogListCtrl::SelectedRow() const {
  return selection_ == kNoSelection ? nullptr : &rows_[selection_];
}

SDialogListItem SDialogListCtrl::SelectedOrBlank() const {
  return SelectedRow() ? *SelectedRow() : SDialogListItem{};
}

void SDialogListCtrl::MoveUp() {
  if (CanMoveUp()) SetSelection(topRow_ - rowsPerPage_);
}

void SDialogListCtrl::MoveDown() {
  if (CanMoveDown()) SetSelection(topRow_ + rowsPerPage_);
}

int SDialogListCtrl::EndOfPage() const { return std::min(topRow_ + rowsPerPage_, RowCount()); }

Rect SDialogListCtrl::RowRect(int index) const {
  const Rect& rect = GetRect();
  return {rect.x, rect.y + (index - topRow_) * lineHeight_, rect.width, lineHeight_};
}

int SDialogListCtrl::RowAt(Point point) const {
  for (int index = topRow_; index < EndOfPage(); ++index) {
    const Rect row = RowRect(index);
    // A page has at least one row even if the control is lower than a line. Such a row, cut off at
    // the bottom, can't be hit.
    if (row.Contains(point) && row.Bottom() <= GetRect().Bottom()) return index;
  }
  return kNoSelection;
}

int SDialogListCtrl::Report(Activation activation) {
  activation_ = activation;
  return Id();
}

int SDialogListCtrl::HandleKey(Key key) {
  if (rows_.empty()) return kNoCommand;
  if (key == Key::Use && SelectedRow()) return Report(Activation::Activated);
  if (key != Key::Forward && key != Key::Back) return kNoCommand;
  // Back goes one row down and Forward one row up, both wrapping round. Going up adds RowCount() -
  // 1 so that the sum is never negative: with 5 rows, row 0 leads to (0 + 4) % 5 = 4. The early
  // return for an empty list keeps the remainder from dividing by zero.
  const int step = key == Key::Back ? 1 : RowCount() - 1;
  SetSelection(SelectedRow() ? (selection_ + step) % RowCount() : 0);
  return Report(Activation::Moved);
}

int SDialogListCtrl::HandlePen(const PenEvent& pen) {
  const int row = RowAt(pen.at);
  const bool hit = row != kNoSelection;
  if (!hit && !clearsOnOutside_) return kNoCommand;
  // Touching another row selects it and reports Moved. The lift on that row is then ignored, or
  // reports Activated if repeated activation is set. A lift on a row that was not yet selected
  // activates it in either case.
  if (hit && row == selection_ && (pen.down || !repeatsActivation_)) return kNoCommand;
  selection_ = row;
  Draw();
  if (!hit) return Report(Activation::Cleared);
  return Report(pen.down ? Activation::Moved : Activation::Activated);
}

void SDialogListCtrl::Draw() {
  const Rect& rect = GetRect();
  if (drawsBackground_) Display().FillRect(rect, style_.background.ToRgb565());
  if (drawsFrame_) {
    // The negative inset puts the frame 3 pixels outside the rows on each side.
    DrawFrameEx(Display(), Ui().skin.Frame(kListFrame), Transparency::Opaque,
                rect.Inset(-kFrameOutset), kAllSides);
  }
  for (int index = topRow_; index < EndOfPage(); ++index) DrawRow(index);
}

void SDialogListCtrl::DrawRow(int index) {
  const SDialogListItem& row = rows_[index];
  const Rect rect = RowRect(index);
  TextStyle style = style_;
  if (index == selection_) {
    const auto colours =
        selectionColours_.value_or(SelectionColours{style_.background, style_.colour});
    // The bar covers the whole row, the right column included.
    Display().FillRect(rect, colours.bar.ToRgb565());
    style = style.In(colours.text).On(colours.bar);
  }

  style.Select(Fonts());
  const Rect column{rect.x, rect.y, rect.width - rightColumnWidth_, rect.height};
  const int textTop = rect.y + (lineHeight_ - Fonts().GetLineHeight()) / 2;
  const Rect textBox = Rect::FromEdges(column.x + 1, textTop, column.Right() - 1, column.Bottom());
  if (outline_) {
    // The outline goes down first in its own colour, and the text is drawn over it. The row's
    // style has to be selected again afterwards, for the text and for the right column.
    style.In(*outline_).On(*outline_).Select(Fonts());
    DrawRowOutline(row, column, textBox);
    style.Select(Fonts());
  }
  Fonts().DrawText(textBox, row.text,
                   style_.align == TextAlign::Centre ? kTextCentred : kTextOneLine);
  if (rightColumnWidth_ > 0) {
    DrawRightColumn(row, {column.Right(), rect.y, rightColumnWidth_ - 1, rect.height});
  }
}

void SDialogListCtrl::DrawRowOutline(const SDialogListItem& row, const Rect& column,
                                     const Rect& textBox) {
  if (style_.align == TextAlign::Centre) {
    DrawTextOutline(Fonts(), column, row.text, kTextCentred);
  } else {
    // The shadow is shifted by one pixel right and down. The box shrinks by as much, so its right
    // and bottom edges stay in place.
    Fonts().DrawText({textBox.x + 1, textBox.y + 1, textBox.width - 1, textBox.height - 1},
                     row.text, kTextOneLine);
  }
}

void SDialogListCtrl::DrawRightColumn(const SDialogListItem& row, const Rect& column) {
  if (markPictures_.empty()) {
    Fonts().DrawText(column, row.rightText, kTextOneLine);
  } else if (row.mark >= 0 && row.mark < std::ssize(markPictures_)) {
    Display().DrawPictureTransparent(markPictures_[row.mark], column.Origin());
  }
}

std::string SDialogListCtrl::ShownText() const {
  std::string text;
  for (int index = topRow_; index < EndOfPage(); ++index) {
    text += rows_[index].text;
    if (!rows_[index].rightText.empty()) text += kPageBreak + rows_[index].rightText;
    // Every row ends in one line break, even an empty one, so line numbers agree with LineRect.
    text += kLineBreak;
  }
  return text;
}
