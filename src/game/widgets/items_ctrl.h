#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/widgets/item_cells.h"
#include "ui/ctrl.h"
#include "ui/helpers/page_arrows.h"

struct GameServices;

// A grid of item stacks with a selection, turned by whole pages. It answers with its id when the
// player selects a cell or asks for something. Its cells point at the container's items, so fill
// or clear it whenever those change.
class SItemsCtrl : public SCtrl {
 public:
  static constexpr int kNoSelection = -1;

  struct Geometry {
    FrameId separators;  // Also the frame around the grid.
    Size cell;
    int columns = 1;
    int rows = 1;
    FrameSides frameSides = kAllSides;
  };

  // What the player did last.
  struct Report {
    bool tapped = false;  // A touch or the use key, and not just a move of the selection.
    bool wantsEquip = false;
    bool wantsUse = false;
  };

  explicit SItemsCtrl(const GameServices& services)
      : SCtrl(kKeyEvents | kPenEvents), services_(services) {}

  // Empties the grid.
  SItemsCtrl& Setup(const Geometry& geometry);
  // Arrows that follow the page by themselves. `onTurn` runs after the player has used one.
  SItemsCtrl& PlaceArrows(int previousId, int nextId, const Action& onTurn);

  // Both leave nothing selected.
  void Fill(SItemContainer& container, const ItemListing& listing);
  void Clear();
  // For when the selected cell's first item has left the container. The last one takes the cell
  // with it, and the same index stays selected.
  void RemoveSelectedItem();

  std::span<const SItemSlotInfo> Cells() const { return cells_; }
  int CellCount() const { return static_cast<int>(cells_.size()); }
  int Selection() const { return selection_; }
  // Null without a selection.
  const SItemSlotInfo* SelectedCell() const;
  const Report& LastReport() const { return report_; }

  // Shows the cell's page. Any index outside the grid selects the last cell.
  void Select(int index);
  // Does nothing unless the item stands for a cell.
  void SelectItem(const SItem& item);

  int FirstVisible() const { return selection_ < 0 ? 0 : selection_ / PageSize() * PageSize(); }
  bool CanScrollUp() const { return FirstVisible() > 0; }
  bool CanScrollDown() const { return FirstVisible() + PageSize() < CellCount(); }
  void ScrollUp();
  void ScrollDown();

  // Where a cell lies on the screen while its page is shown, and the corner that equips it.
  Rect CellRect(int index) const;
  Rect MarkRect(int index) const;

  int HandleKey(Key key) override;
  int HandlePen(const PenEvent& pen) override;
  void Draw() override;
  // The name of each cell of the page, on a line of its own.
  std::string ShownText() const override;
  Rect LineRect(int line) const override { return CellRect(FirstVisible() + line); }

 private:
  int PageSize() const { return geometry_.columns * geometry_.rows; }
  int EndOfPage() const;
  bool ShowsPrices() const { return listing_.priceFactor.has_value(); }
  int ReportUseKey();
  void Changed();
  void DrawSeparators();
  void DrawCell(int index);
  void DrawContents(const SItemSlotInfo& cell, const Rect& rect);

  const GameServices& services_;
  Geometry geometry_{.separators = kSmallFrame, .cell = {}};
  FramePieces separators_;
  ItemListing listing_;
  std::vector<SItemSlotInfo> cells_;
  int selection_ = kNoSelection;
  Report report_;
  PageArrows arrows_;
};
