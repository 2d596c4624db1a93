/*
 * Shows a container's items as a paged grid of cells and reports what the player does with them.
 * Fill builds the cells, and keys, pen and arrows then act through Select, whose index also serves
 * for scrolling. A handled key or touch leaves its details in the report and returns the control's
 * id, so the owner reads the report after receiving the id. Changes to the cells or the selection
 * end in Changed, which updates the arrows and asks for a repaint.
 */
#include "game/widgets/items_ctrl.h"

#include <algorithm>

#include "core/text/number_text.h"
#include "game/game_context.h"
#include "graphics/display/display.h"
#include "ui/dialog.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/skin.h"

namespace {

// In the order of EquipMark, from Equipped on.
constexpr PictureId kFirstEquipMark{Pictures::kEquipMarks};
constexpr int kSmallMarkSize = 12;
constexpr int kLargeMarkSize = 16;

// Indexes into the pieces of the separators' frame. The corner piece's size is also the gap
// between cells.
constexpr size_t kCornerPiece = 0;
constexpr size_t kUprightPiece = 1;
constexpr size_t kLevelPiece = 3;

// Heights are counted from the cell's top.
struct CellLook {
  IconSize icon;
  int countTop;
  int priceTop;
  int priceBottom;
};

constexpr CellLook kLandscapeLook{IconSize::Full, 35, 49, 64};
constexpr CellLook kNarrowLook{IconSize::Medium, 25, 38, 53};
constexpr int kCountBottom = 50;
constexpr int kCountMargin = 3;

constexpr TextStyle kCellText{FontSlot::Normal, kWhite, kBlack};

}  // namespace

SItemsCtrl& SItemsCtrl::Setup(const Geometry& geometry) {
  geometry_ = geometry;
  separators_ = Ui().skin.Frame(geometry.separators);
  // The cells are dropped too, so Fill has to come after Setup.
  Clear();
  return *this;
}

SItemsCtrl& SItemsCtrl::PlaceArrows(int previousId, int nextId, const Action& onTurn) {
  arrows_.Place(Owner(), previousId, nextId, {}, [this, onTurn](int direction) {
    if (direction < 0) {
      ScrollUp();
    } else {
      ScrollDown();
    }
    return onTurn();
  });
  // Gives the new arrows their state at once, since the cells may already be there.
  Changed();
  return *this;
}

void SItemsCtrl::Fill(SItemContainer& container, const ItemListing& listing) {
  listing_ = listing;
  cells_ = MakeItemCells(container, listing, services_.player, services_.content);
  // MakeItemCells leaves the icons out. They are needed before drawing, because DrawCell skips a
  // cell without a picture.
  for (SItemSlotInfo& cell : cells_) cell.icon = ItemIcon::Of(cell.Type(), services_);
  selection_ = kNoSelection;
  Changed();
}

void SItemsCtrl::Clear() {
  cells_.clear();
  selection_ = kNoSelection;
  Changed();
}

void SItemsCtrl::RemoveSelectedItem() {
  if (!SelectedCell()) return;
  const auto cell = cells_.begin() + selection_;
  // Takes the item out of the grid only; the container is not touched. A stack of three becomes
  // two, with the next item standing for it.
  cell->items.erase(cell->items.begin());
  // An empty cell must not stay, as Item and Type read the first entry.
  if (cell->items.empty()) cells_.erase(cell);
  // The next cell moves up into the selection. After the last of five cells is removed, index 4 is
  // out of range and Select falls back to 3.
  Select(selection_);
}

const SItemSlotInfo* SItemsCtrl::SelectedCell() const {
  return selection_ == kNoSelection ? nullptr : &cells_[selection_];
}

void SItemsCtrl::Select(int index) {
  // An index outside the cells, even a negative one, means the last cell. Callers that should stop
  // at the first cell must check for that themselves. Without cells the result is -1.
  selection_ = index >= 0 && index < CellCount() ? index : CellCount() - 1;
  Changed();
}

void SItemsCtrl::SelectItem(const SItem& item) {
  for (int index = 0; index < CellCount(); ++index) {
    // Compares addresses, not contents, with the item that stands for each stack. Without a match
    // the selection stays.
    if (&cells_[index].Item() == &item) Select(index);
  }
}

void SItemsCtrl::ScrollUp() {
  // Going back a whole page keeps the place on the page: with 12 cells to a page, 15 becomes 3.
  // ScrollDown instead goes to the first cell of the next page.
  if (CanScrollUp()) Select(selection_ - PageSize());
}

void SItemsCtrl::ScrollDown() {
  if (CanScrollDown()) Select(FirstVisible() + PageSize());
}

void SItemsCtrl::Changed() {
  arrows_.Update(CanScrollUp(), CanScrollDown());
  Invalidate();
}

// The last page may be partly filled: with 30 cells and 12 to a page, the one from 24 ends at 30,
// not 36.
int SItemsCtrl::EndOfPage() const { return std::min(FirstVisible() + PageSize(), CellCount()); }

Rect SItemsCtrl::CellRect(int index) const {
  const Size gap = separators_[kCornerPiece].GetSize();
  const Size cell = geometry_.cell;
  const int column = index % geometry_.columns;
  // The remainder counts from the top of the page. With 4 columns and 12 cells to a page, index 18
  // is in column 2 and row 6 / 4 = 1.
  const int row = index % PageSize() / geometry_.columns;
  Point at = GetRect().Origin() +
             Point{column * (cell.width + gap.width), row * (cell.height + gap.height)};
  // A frame on the left or top takes up one gap, so the cells begin after it.
  if (geometry_.frameSides & kLeftSide) at.x += gap.width;
  if (geometry_.frameSides & kTopSide) at.y += gap.height;
  return Rect::At(at, cell);
}

Rect SItemsCtrl::MarkRect(int index) const {
  const int side = Ui().IsSmallScreen() ? kSmallMarkSize : kLargeMarkSize;
  return Rect::At(CellRect(index).Origin(), {side, side});
}

int SItemsCtrl::HandleKey(Key key) {
  report_ = {};
  // Handled before the test for cells, so the key is reported from an empty grid too.
  if (key == Key::Use) return ReportUseKey();
  if (cells_.empty()) return kNoCommand;
  switch (key) {
    // Held at 0, because Select would take a negative index as the last cell. With 4 columns, 6
    // goes to 2, and 2 goes to 0.
    case Key::Forward: Select(std::max(selection_ - geometry_.columns, 0)); return Id();
    case Key::Back: Select(selection_ + geometry_.columns); return Id();
    case Key::TurnLeft:
    case Key::StrafeLeft:
      // The first cell is left alone, as Select(-1) would jump to the last one.
      if (selection_ > 0) Select(selection_ - 1);
      return Id();
    case Key::TurnRight:
    case Key::StrafeRight: Select(selection_ + 1); return Id();
    default: return kNoCommand;
  }
}

int SItemsCtrl::ReportUseKey() {
  report_.tapped = true;
  const SItemSlotInfo* cell = SelectedCell();
  // In a shop or among foreign goods the key counts only as a tap. Elsewhere an item with a mark
  // asks to be equipped and one without asks to be used, never both.
  if (cell && !ShowsPrices() && !listing_.foreign) {
    report_.wantsEquip = cell->mark != EquipMark::None;
    report_.wantsUse = !report_.wantsEquip;
    Owner().ResetTimer();
  }
  return Id();
}

int SItemsCtrl::HandlePen(const PenEvent& pen) {
  if (!pen.down) return kNoCommand;
  // Cleared only while the pen is down, so lifting it leaves the last report readable.
  report_ = {};
  for (int index = FirstVisible(); index < EndOfPage(); ++index) {
    if (!CellRect(index).Contains(pen.at)) continue;
    Select(index);
    report_.tapped = pen.IsTouch();
    // A press on the corner mark asks for equipping; the rest of the cell only selects.
    report_.wantsEquip = cells_[index].mark != EquipMark::None && MarkRect(index).Contains(pen.at);
    Owner().ResetTimer();
    return Id();
  }
  return kNoCommand;
}

void SItemsCtrl::Draw() {
  Display().FillRect(GetRect(), kBlack.ToRgb565());
  DrawSeparators();
  DrawFrameEx(Display(), separators_, Transparency::Opaque, GetRect(), geometry_.frameSides);
  for (int index = FirstVisible(); index < EndOfPage(); ++index) DrawCell(index);
}

void SItemsCtrl::DrawSeparators() {
  const Rect& rect = GetRect();
  const Size gap = separators_[kCornerPiece].GetSize();
  const Point origin = CellRect(0).Origin();
  // Separators lie between cells only, so 4 columns have 3 of them.
  for (int column = 0; column + 1 < geometry_.columns; ++column) {
    Display().DrawPictureClipped(
        {CellRect(column).Right(), origin.y, gap.width, rect.height - 2 * gap.height},
        separators_[kUprightPiece]);
  }
  const int width = rect.width - (geometry_.frameSides & kLeftSide ? 2 * gap.width : 0);
  for (int row = 0; row + 1 < geometry_.rows; ++row) {
    Display().DrawPictureClipped(
        {origin.x, CellRect(row * geometry_.columns).Bottom(), width, gap.height},
        separators_[kLevelPiece]);
  }
}

void SItemsCtrl::DrawCell(int index) {
  const SItemSlotInfo& cell = cells_[index];
  // A cell without a picture stays blank, without selection frame or mark.
  if (!cell.icon.picture) return;
  const Rect rect = CellRect(index);
  DrawContents(cell, rect);
  if (index == selection_) {
    DrawFrameEx(Display(), Ui().skin.Frame(kSelectionFrame), Transparency::SeeThrough, rect,
                kAllSides);
  }
  if (cell.mark != EquipMark::None) {
    // None has no picture, hence the 1 taken off: Equipped, number 1, uses the first picture and
    // Unequippable, number 3, the third.
    const PictureId mark = kFirstEquipMark + (static_cast<int>(cell.mark) - 1);
    Display().DrawPictureTransparent(Ui().skin.Picture(mark), rect.Origin() + Point{1, 1});
  }
}

void SItemsCtrl::DrawContents(const SItemSlotInfo& cell, const Rect& rect) {
  const bool landscape = Ui().GetScreenType() == ScreenType::Landscape;
  const CellLook& look = landscape ? kLandscapeLook : kNarrowLook;
  Point iconAt = rect.Origin();
  // In the narrow look the icon is centred across a cell with a price below it, but down a cell
  // without one: a cell 50 high puts the 40 pixel icon 5 lower.
  if (!landscape && ShowsPrices()) iconAt.x += (rect.width - SideOf(look.icon)) / 2;
  if (!landscape && !ShowsPrices()) iconAt.y += (rect.height - SideOf(look.icon)) / 2;
  cell.icon.Draw(Display(), iconAt, look.icon);

  kCellText.Select(Fonts());
  if (ShowsPrices()) {
    const std::string price = FormatBigNumber(cell.price) + kCoinGlyph;
    // An item with emphasis has its price in the large number glyphs.
    Fonts().DrawTextCentred(
        Rect::FromEdges(rect.x, rect.y + look.priceTop, rect.Right(), rect.y + look.priceBottom),
        cell.emphasis == ItemEmphasis::None ? ToNumberGlyphs(price) : ToNumberGlyphsLarge(price));
  }
  if (cell.Count() > 1) {
    Fonts().DrawText(Rect::FromEdges(rect.x, rect.y + look.countTop, rect.Right() - kCountMargin,
                                     rect.y + kCountBottom),
                     ToNumberGlyphsLarge(std::to_string(cell.Count())), kTextRight);
  }
}

// Names the first item of each cell on the visible page, one to a line, without counts or prices.
std::string SItemsCtrl::ShownText() const {
  std::string text;
  for (int index = FirstVisible(); index < EndOfPage(); ++index) {
    text += cells_[index].Item().GetName(services_.content) + kLineBreak;
  }
  return text;
}
