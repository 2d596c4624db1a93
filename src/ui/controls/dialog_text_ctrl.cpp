/*
 * Wraps paragraphs into pending lines and moves them one at a time into a fixed number of slots,
 * which are what is painted. Setup has to come first, as it selects the font and derives the
 * indent and the slots from it. Draw runs until the pending lines are used up or a page is full; a
 * run counter other than zero then marks the pause, and ContinueRun has to clear it before Draw
 * takes more lines. When the slots are full, the first is dropped to make room.
 */
#include "ui/controls/dialog_text_ctrl.h"

#include <algorithm>
#include <utility>

#include "core/clock/clock.h"
#include "core/text/path_text.h"
#include "graphics/display/display.h"
#include "ui/controls/text_drawing.h"
#include "ui/ui_context.h"

namespace {

constexpr int kTicksPerLine = 10;
constexpr int kTicksBeforeLastScroll = 5;
constexpr int kBlankLineColour = 1;
constexpr SDialogTextCtrl::Style kMessageStyle{
    FontSlot::Normal, {kDarkGrey, kDarkGrey, Colour{0x285050}}, kMessagePaperColour};

}  // namespace

void SDialogTextCtrl::Setup(const Style& style, const SPictureData& backgroundPicture) {
  style_ = style;
  backgroundPicture_ = backgroundPicture;
  isMessage_ = false;
  // The font has to be selected before the lines below, which measure with it.
  SelectColour(0);
  lineHeight_ = Fonts().GetLineHeight();
  indent_ = Fonts().GetTextWidth(BulletMark());
  slots_.assign(std::max(GetRect().height / LinePitch(Fonts()), 0), {});
  fillPosition_ = 0;
  runCounter_ = 0;
  reservedLines_ = 0;
  marksBelow_ = false;
}

void SDialogTextCtrl::SetupAsMessage() {
  Setup(kMessageStyle);
  // These two lines have to follow Setup, which clears the flag and sets an indent for the bullet.
  isMessage_ = true;
  indent_ = 0;
}

void SDialogTextCtrl::SetFillPosition(int line) {
  fillPosition_ = std::clamp(line, 0, VisibleLineCount());
}

void SDialogTextCtrl::SelectColour(int colourIndex) {
  // Limits the index to the three colours: 5 becomes 2. A negative number turns into a huge one in
  // the cast and so takes the last colour as well.
  const size_t index = std::min(static_cast<size_t>(colourIndex), style_.colours.size() - 1);
  Fonts().SetFont(style_.font, style_.colours[index], style_.background);
}

// Code 0x0B is the font's narrow blank.
std::string_view SDialogTextCtrl::BulletMark() const {
  return Ui().IsSmallScreen() ? "-\x0B" : "- ";
}

void SDialogTextCtrl::WrapParagraph(std::string_view text, int colourIndex, bool bullet) {
  SelectColour(0);
  for (std::string& line : WrapIntoLines(Fonts(), text, GetRect().width - indent_)) {
    // The exchange gives the bullet to the first line only. Later lines are wrapped to the same
    // reduced width, so they stand below the text and not below the bullet.
    pending_.push_back({std::exchange(bullet, false), std::move(line), colourIndex});
  }
}

void SDialogTextCtrl::WrapPath(std::string_view path) {
  SelectColour(0);
  const std::string shown = PathAsGameText(path);
  for (std::string& line : WrapPathIntoLines(Fonts(), shown, GetRect().width - indent_)) {
    pending_.push_back({false, std::move(line), 0});
  }
}

void SDialogTextCtrl::AddBlankLines(int count) {
  // Stays in force for later runs, until Setup or SetReservedLines changes it.
  reservedLines_ = 1;
  for (int i = 0; i < count; ++i) WrapParagraph(" ", kBlankLineColour);
  Draw();
}

TextMeasure SDialogTextCtrl::CountLines(int maxWidth) {
  SelectColour(0);
  TextMeasure total;
  for (const SDialogTextLine& line : pending_) {
    const TextMeasure measure = Fonts().MeasureText(line.text, maxWidth);
    total.lines += measure.lines;
    total.widest = std::max(total.widest, measure.widest);
  }
  return total;
}

void SDialogTextCtrl::DrawLines() {
  Display().DrawPictureClipped(GetRect(), backgroundPicture_);
  Rect box{GetRect().x, GetRect().y, GetRect().width, lineHeight_};
  for (const SDialogTextLine& line : slots_) {
    if (!line.text.empty()) {
      SelectColour(line.colourIndex);
      if (line.bullet && !isMessage_) Fonts().DrawText(box, BulletMark());
      Fonts().DrawText({box.x + indent_, box.y, box.width - indent_, box.height}, line.text,
                       isMessage_ ? kTextCentred : kTextWrapped);
    }
    box.y += lineHeight_ + 1;
  }
}

void SDialogTextCtrl::RemoveFirstLine() {
  if (slots_.empty()) return;
  slots_.erase(slots_.begin());
  slots_.emplace_back();
}

void SDialogTextCtrl::ShowLine(SDialogTextLine line) {
  if (fillPosition_ == VisibleLineCount()) {
    RemoveFirstLine();
    --fillPosition_;
  }
  slots_[fillPosition_++] = std::move(line);
}

void SDialogTextCtrl::Draw() {
  // Without slots nothing may be taken from the pending lines, as ShowLine would have no slot to
  // write to.
  if (IsPaused() || slots_.empty()) {
    DrawLines();
    return;
  }
  while (HasPendingLines()) {
    ShowLine(std::move(pending_.front()));
    pending_.pop_front();
    ++runCounter_;
    // Leaves before the test for a pause, so a run whose last line just fills the page finishes
    // instead of pausing.
    if (!HasPendingLines()) break;
    // A message has no background that would cover the lines before they scroll.
    if (!isMessage_) {
      DrawLines();
      Display().Present();
      Ui().clock.TaskDelay(kTicksPerLine);
    }
    // With 8 slots and 1 reserved line, the run pauses after 7 lines. The counter keeps its value,
    // which makes IsPaused true.
    if (runCounter_ >= VisibleLineCount() - reservedLines_) {
      if (!isMessage_) MarkPause();
      DrawLines();
      return;
    }
  }
  FinishRun();
}

void SDialogTextCtrl::MarkPause() {
  // Copied before the scrolling below moves the slots; the mark keeps the colour of the last line.
  // On a full page of 8, the first line goes, the position drops to 7 and the mark fills the last
  // slot.
  SDialogTextLine mark = slots_[fillPosition_ - 1];
  mark.text = Ui().IsTinyScreen() ? "" : "...";
  if (!marksBelow_) {
    RemoveFirstLine();
    --fillPosition_;
  }
  ShowLine(std::move(mark));
}

// On the large screens an empty line stays free at the bottom.
void SDialogTextCtrl::FinishRun() {
  // Ends the run, so the next Draw starts a new one instead of only repainting.
  runCounter_ = 0;
  DrawLines();
  if (fillPosition_ < VisibleLineCount() || isMessage_ || Ui().IsSmallScreen()) return;
  Ui().clock.TaskDelay(kTicksBeforeLastScroll);
  // The full page is seen for a moment before its first line goes. The fill position moves back
  // with the text, so the next line goes into the freed slot.
  RemoveFirstLine();
  --fillPosition_;
  DrawLines();
  Display().Present();
}

std::string SDialogTextCtrl::ShownText() const {
  std::string text;
  for (const SDialogTextLine& line : slots_) {
    if (!line.text.empty()) text += line.text + kLineBreak;
  }
  return text;
}
