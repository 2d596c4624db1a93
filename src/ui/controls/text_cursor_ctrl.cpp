/*
 * Keeps a line of text that is edited at its end and draws it with a blinking cursor. InsertChar
 * and DeleteChar show the cursor and restart its blink through ShowCursor, while HandleTick
 * toggles it and redraws at once. Draw fills the whole rectangle first, which wipes the old text
 * and cursor.
 */
#include "ui/controls/text_cursor_ctrl.h"

#include <iterator>

#include "core/clock/clock.h"
#include "graphics/display/display.h"
#include "ui/ui_context.h"

namespace {

constexpr int kCursorWidth = 2;
constexpr std::uint32_t kBlinkMilliseconds = 600;

}  // namespace

void STextCursorCtrl::Setup(const TextStyle& style, Colour cursor, int maxLength) {
  style_ = style;
  cursorColour_ = cursor;
  maxLength_ = maxLength;
  SetText({});
}

void STextCursorCtrl::SetText(std::string_view text) {
  text_ = text;
  // Makes the blink due at the next tick, provided the clock reads at least kBlinkMilliseconds.
  lastBlink_ = 0;
  Invalidate();
}

void STextCursorCtrl::InsertChar(char character) {
  if (std::ssize(text_) >= maxLength_) return;
  text_.push_back(character);
  // HasRoomFor measures in the selected font, which another control may have changed.
  style_.Select(Fonts());
  // The character is tried in place and taken back if the line has become too wide. The cursor is
  // shown again either way.
  if (!HasRoomFor(text_)) text_.pop_back();
  ShowCursor();
}

void STextCursorCtrl::DeleteChar() {
  if (text_.empty()) return;
  text_.pop_back();
  ShowCursor();
}

void STextCursorCtrl::ShowCursor() {
  cursorShown_ = true;
  lastBlink_ = Ui().clock.GetMilliseconds();
  Invalidate();
}

int STextCursorCtrl::HandleTick() {
  const std::uint32_t now = Ui().clock.GetMilliseconds();
  if (now - lastBlink_ >= kBlinkMilliseconds) {
    lastBlink_ = now;
    cursorShown_ = !cursorShown_;
    Draw();
  }
  return kNoCommand;
}

bool STextCursorCtrl::HasRoomFor(std::string_view text) const {
  // In a width of 100, a text 97 wide fits, as 97 + 2 is below 100; one 98 wide does not.
  return Fonts().GetTextWidth(text) + kCursorWidth < GetRect().width;
}

// A text given from a roomier field shows as much of its end as the line holds, since that is
// where the cursor is.
void STextCursorCtrl::Draw() {
  const Rect& rect = GetRect();
  Display().FillRect(rect, style_.background.ToRgb565());
  style_.Select(Fonts());
  std::string_view shown = text_;
  while (!shown.empty() && !HasRoomFor(shown)) shown.remove_prefix(1);
  Fonts().DrawText(rect, shown);
  Display().FillRect({rect.x + Fonts().GetTextWidth(shown), rect.y, kCursorWidth, rect.height},
                     (cursorShown_ ? cursorColour_ : style_.background).ToRgb565());
}
