#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/colour.h"
#include "ui/ctrl.h"

// The rising text of the story scenes, which fades in at the bottom and out at the top. It draws
// from its tick, over a repaint of its dialog. Given kPenEvents, it answers a touch with its id.
class SSceneTextCtrl : public SCtrl {
 public:
  SSceneTextCtrl() : SCtrl(kTickEvents) {}

  // Starts a new rise.
  void SetText(std::string_view text);
  // Adds lines below those that are there.
  void WrapText(std::string_view text);
  // Lets the rise end with the lines in the middle of the control, until more lines are added.
  void EndCentred();
  // The least time from one pixel to the next.
  void SetInterval(std::uint32_t milliseconds) { interval_ = milliseconds; }
  void Start(bool paused);
  // Two seconds after the text has risen. An empty text is never done.
  bool IsDone() const { return done_; }

  // The text's colour at a distance of up to one line from an edge.
  Colour FadeColour(int distance) const;

  int HandlePen(const PenEvent& pen) override { return AnswerTouch(pen, GetRect()); }
  int HandleTick() override;
  std::string ShownText() const override;

 private:
  void SelectFont(Colour colour);
  void DrawRisenLines();

  std::vector<std::string> lines_;
  int pitch_ = 1;
  int position_ = 0;  // how far the first line's top lies above the bottom edge
  int endPosition_ = 0;
  std::uint32_t interval_ = 0;
  std::uint32_t lastStep_ = 0;
  std::optional<std::uint32_t> finishTime_;
  bool running_ = true;
  bool done_ = false;
};
