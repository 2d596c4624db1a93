#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/picture/picture_data.h"
#include "ui/ctrl.h"
#include "ui/skin/picture_ids.h"
#include "ui/skin/text_styles.h"

// One row of a list: list.AddRow({.text = name, .data = index}).
struct SDialogListItem {
  std::string text = {};
  std::string key = {};        // identifies the row by a name; never shown
  int data = 0;                // identifies the row by a number
  int mark = 0;                // chooses the picture of the picture column
  std::string rightText = {};  // for the text column
};

// A column of one-line rows with a selection, scrolled by whole pages. It answers with its id
// when the player moves, clears or activates the selection. Fill it, then Refresh or FitToRows.
class SDialogListCtrl : public SCtrl {
 public:
  static constexpr int kNoSelection = -1;

  // What the player did last.
  enum class Activation { Cleared, Moved, Activated };

  SDialogListCtrl() : SCtrl(kKeyEvents | kPenEvents) {}

  // Framed, on the style's background colour, with nothing selected; the rows stay. Of the
  // style's alignments only Centred counts.
  SDialogListCtrl& Setup(const TextStyle& style);
  SDialogListCtrl& SetNoBackground();
  SDialogListCtrl& SetNoFrame();
  // Neither background nor frame: the dialog has to repaint when the selection changes.
  SDialogListCtrl& SetBare() { return SetNoBackground().SetNoFrame(); }
  // An outline around centred rows, a shadow behind others.
  SDialogListCtrl& SetOutlineColour(Colour colour);
  // Without these the selected row is shown inverted.
  SDialogListCtrl& SetSelectionColours(Colour text, Colour bar);
  // A column at the right with the picture `first` + mark, for marks below `count`.
  SDialogListCtrl& SetPictureColumn(int width, PictureId first, int count);
  SDialogListCtrl& SetTextColumn(int width);
  // The pen outside the rows clears the selection.
  SDialogListCtrl& SetClearOnOutside();
  // Lifting the pen on the selected row activates it.
  SDialogListCtrl& SetRepeatActivation();
  int LineHeight() const { return lineHeight_; }
  void SetLineHeight(int pixels) { lineHeight_ = pixels; }

  void Clear();
  void AddRow(SDialogListItem row);
  // Replaces the row's texts and mark, and keeps its data.
  void SetRow(int index, SDialogListItem row);
  std::span<const SDialogListItem> Rows() const { return rows_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }

  // Fits the pages to the control's height, and selects the first row unless one is to be kept.
  void Refresh(bool keepSelection = false);
  // Fits the control to its rows instead.
  void FitToRows(int maxWidth, int maxRows);

  int Selection() const { return selection_; }
  Activation LastActivation() const { return activation_; }
  // These show the page of the selection. An index past the end selects the last row, and a key
  // or number that no row has selects the first.
  void SetSelection(int index);
  void SelectByText(std::string_view key);
  void SelectByData(int data);
  void ScrollToSelection();

  // Of the selected row: null, empty or 0 without one.
  const SDialogListItem* SelectedRow() const;
  std::string GetRowText() const { return SelectedOrBlank().text; }
  std::string GetRowKey() const { return SelectedOrBlank().key; }
  int GetRowData() const { return SelectedOrBlank().data; }

  int TopRow() const { return topRow_; }
  int RowsPerPage() const { return rowsPerPage_; }
  bool CanMoveUp() const { return topRow_ > 0; }
  bool CanMoveDown() const { return topRow_ + rowsPerPage_ < RowCount(); }
  // One page on, if there is one, with its first row selected.
  void MoveUp();
  void MoveDown();
  // Where a row of the current page lies on the screen.
  Rect RowRect(int index) const;

  int HandleKey(Key key) override;
  int HandlePen(const PenEvent& pen) override;
  void Draw() override;
  // A line for each row of the page, with a kPageBreak before its right text.
  std::string ShownText() const override;
  Rect LineRect(int line) const override { return RowRect(topRow_ + line); }

 protected:
  // Called when the page or the number of pages may have changed.
  virtual void OnPagingChanged() {}

 private:
  struct SelectionColours {
    Colour text;
    Colour bar;
  };

  SDialogListItem SelectedOrBlank() const;
  int EndOfPage() const;
  int RowAt(Point point) const;
  int Report(Activation activation);
  void Changed();
  void DrawRow(int index);
  void DrawRowOutline(const SDialogListItem& row, const Rect& column, const Rect& textBox);
  void DrawRightColumn(const SDialogListItem& row, const Rect& column);

  std::vector<SDialogListItem> rows_;
  int selection_ = kNoSelection;
  Activation activation_ = Activation::Moved;
  int topRow_ = 0;
  int rowsPerPage_ = 1;
  int lineHeight_ = 1;

  TextStyle style_;
  bool drawsBackground_ = false;
  bool drawsFrame_ = false;
  std::optional<Colour> outline_;
  std::optional<SelectionColours> selectionColours_;
  int rightColumnWidth_ = 0;
  std::vector<SPictureData> markPictures_;
  bool clearsOnOutside_ = false;
  bool repeatsActivation_ = false;
};
