#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/picture/picture_data.h"
#include "ui/ctrl.h"
#include "ui/skin/text_styles.h"

struct SDialogTextLine {
  bool bullet = false;
  std::string text;
  int colourIndex = 0;
};

// The scrolling text area of conversations and message boxes. Paragraphs wait as pending lines;
// drawing types them out one by one, blocking while it does, and pauses when a page is full.
class SDialogTextCtrl : public SCtrl {
 public:
  struct Style {
    FontSlot font = FontSlot::Normal;
    std::array<Colour, 3> colours;  // by a paragraph's colour index
    Colour background;              // tints the edges of the glyphs
  };

  SDialogTextCtrl() : SCtrl(kPenEvents) {}

  // Empties the page and keeps the pending lines. Without a picture no background is painted.
  void Setup(const Style& style, const SPictureData& backgroundPicture = {});
  // Set-up for a message box: centred on paper, a page at a time and without the typing.
  void SetupAsMessage();
  void ClearPending() { pending_.clear(); }

  // Wraps at the control's width as it is now. The bullet goes before the first line.
  void WrapParagraph(std::string_view text, int colourIndex = 0, bool bullet = false);
  // A path as the system gives it, on lines of its own in the game's letters, likewise
  // (PathAsGameText, WrapPathIntoLines).
  void WrapPath(std::string_view path);
  // Reserves one line, and types `count` blank lines at once.
  void AddBlankLines(int count);
  // What the pending lines need when wrapped at `maxWidth`.
  TextMeasure CountLines(int maxWidth);

  // Starts a run, or only repaints while one is paused.
  void Draw() override;
  void DrawLines();
  void RemoveFirstLine();
  std::string ShownText() const override;

  bool HasPendingLines() const { return !pending_.empty(); }
  int PendingLineCount() const { return static_cast<int>(pending_.size()); }
  bool IsPaused() const { return runCounter_ != 0; }
  // Lets the next Draw go on with a paused run.
  void ContinueRun() { runCounter_ = 0; }
  // A run pauses this many lines short of a full page.
  void SetReservedLines(int count) { reservedLines_ = count; }
  // At a pause, "..." takes the next free line instead of scrolling the text.
  void SetMarkBelow(bool below) { marksBelow_ = below; }

  int VisibleLineCount() const { return static_cast<int>(slots_.size()); }
  // The index of the next line to be filled.
  int FillPosition() const { return fillPosition_; }
  void SetFillPosition(int line);
  int LineHeight() const { return lineHeight_; }
  // The dash and the blank before the first line of a paragraph.
  std::string_view BulletMark() const;

 private:
  void SelectColour(int colourIndex);
  void ShowLine(SDialogTextLine line);
  void MarkPause();
  void FinishRun();

  Style style_;
  SPictureData backgroundPicture_;
  bool isMessage_ = false;
  int lineHeight_ = 0;
  int indent_ = 0;

  std::vector<SDialogTextLine> slots_;
  std::deque<SDialogTextLine> pending_;
  int fillPosition_ = 0;
  int runCounter_ = 0;  // the lines that the current run has shown
  int reservedLines_ = 0;
  bool marksBelow_ = false;
};
