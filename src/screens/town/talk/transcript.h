#pragma once

#include <string_view>

#include "ui/controls/dialog_text_ctrl.h"

// In the order of their colours.
enum class Speaker { Person, Player, Script };

// What has been said in a conversation. New paragraphs wait until Reveal types them out, so the
// screen can be repainted at any time. Room at the end can be lent to answers or a list.
class Transcript final : public SDialogTextCtrl {
 public:
  // Starts blank, once it has been placed.
  void Begin();
  // A paragraph that is not `marked` with a dash reads as more of the last one.
  void Add(std::string_view text, Speaker speaker, bool marked);
  // Types the waiting lines up to the end of a page. False if some are left for the next call.
  bool Reveal();

  // Scrolls so many blank lines into view, and answers where they begin.
  int ReserveLines(int count);
  void ReleaseLines();
  int TopOfLine(int line) const { return GetRect().y + line * Pitch(); }
  int Pitch() const { return LineHeight() + 1; }

  void Draw() override { DrawLines(); }

 private:
  int lentLines_ = 0;
};
