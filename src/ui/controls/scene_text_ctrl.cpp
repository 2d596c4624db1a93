/*
 * Moves wrapped lines up pixel by pixel, driven by HandleTick. SetText resets the position and the
 * finish, WrapText appends lines and sets the end anew, and EndCentred replaces that end, so it
 * has to come after the last WrapText. Once position_ reaches endPosition_ the text stands still,
 * and kMillisecondsAtEnd later done_ is set.
 */
#include "ui/controls/scene_text_ctrl.h"

#include <utility>

#include "core/clock/clock.h"
#include "ui/controls/colour_blend.h"
#include "ui/controls/text_drawing.h"
#include "ui/dialog.h"

namespace {

constexpr std::uint32_t kMillisecondsAtEnd = 2000;

}  // namespace

void SSceneTextCtrl::SelectFont(Colour colour) {
  const bool large = Ui().GetScreenType() == ScreenType::Square;
  (large ? kPaperText.Large() : kPaperText).In(colour).Select(Fonts());
}

void SSceneTextCtrl::SetText(std::string_view text) {
  lines_.clear();
  WrapText(text);
  position_ = pitch_ / 2;
  lastStep_ = Ui().clock.GetMilliseconds();
  finishTime_.reset();
  done_ = false;
  Invalidate();
}

void SSceneTextCtrl::WrapText(std::string_view text) {
  SelectFont(kPaperText.colour);
  pitch_ = LinePitch(Fonts());
  for (std::string& line : WrapIntoLines(Fonts(), text, GetRect().width)) {
    lines_.push_back(std::move(line));
  }
  // At this position the last line's bottom rests on the control's bottom edge.
  endPosition_ = pitch_ * static_cast<int>(lines_.size());
}

void SSceneTextCtrl::EndCentred() {
  const int height = pitch_ * static_cast<int>(lines_.size());
  endPosition_ = height + (GetRect().height - height) / 2;
}

void SSceneTextCtrl::Start(bool paused) {
  running_ = !paused;
  // Time spent paused must not count towards the next step.
  if (running_) lastStep_ = Ui().clock.GetMilliseconds();
}

Colour SSceneTextCtrl::FadeColour(int distance) const {
  return BlendColours(kPaperText.background, kPaperText.colour, distance, pitch_);
}

int SSceneTextCtrl::HandleTick() {
  if (!running_) return kNoCommand;
  const std::uint32_t now = Ui().clock.GetMilliseconds();
  // The position grows by one per step, so a rise that starts below the end cannot jump over it.
  if (!finishTime_ && position_ == endPosition_) finishTime_ = now;
  if (finishTime_) {
    if (now - *finishTime_ >= kMillisecondsAtEnd) done_ = true;
  } else if (now - lastStep_ >= interval_) {
    // However late the tick, the text moves one pixel, so slow ticks slow the rise instead of
    // making it jump.
    lastStep_ = now;
    // The dialog is repainted first to wipe the lines from their old place.
    Owner().Invalidate();
    Owner().Draw();
    ++position_;
    DrawRisenLines();
  }
  return kNoCommand;
}

void SSceneTextCtrl::DrawRisenLines() {
  const Rect& rect = GetRect();
  // With a pitch of 20, a height of 200 and a position of 50, three lines have risen 50, 30 and
  // 10. The first two have the full colour, and the third is halfway through its fade.
  int rise = position_;
  for (const std::string& line : lines_) {
    // Later lines have risen even less, so none of them shows yet.
    if (rise <= 0) break;
    if (rise <= rect.height) {
      int distance = pitch_;
      if (rise > rect.height - pitch_) {
        distance = rect.height - rise;
      } else if (rise < pitch_) {
        distance = rise;
      }
      SelectFont(FadeColour(distance));
      Fonts().DrawTextCentred({rect.x, rect.Bottom() - rise, rect.width, rise}, line);
    }
    rise -= pitch_;
  }
}

std::string SSceneTextCtrl::ShownText() const {
  std::string text;
  for (const std::string& line : lines_) text += line + kLineBreak;
  return text;
}
