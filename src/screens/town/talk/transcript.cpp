/*
 * Keeps the spoken text and the lines lent out at its end. Reveal types by calling the base
 * class's Draw, while the override merely repaints.
 */
#include "screens/town/talk/transcript.h"

#include <algorithm>
#include <utility>

#include "ui/skin/skin.h"
#include "ui/skin/standard_pictures.h"
#include "ui/ui_context.h"

namespace {

constexpr SDialogTextCtrl::Style kSpeechStyle{
    FontSlot::Normal, {Colour{0xE6D2C8}, Colour{0xC8F0FA}, Colour{0x20BABA}}, kMidGrey};

}  // namespace

void Transcript::Begin() {
  Setup(kSpeechStyle, Ui().skin.Picture(kStoneBackground));
  ClearPending();
  lentLines_ = 0;
}

void Transcript::Add(std::string_view text, Speaker speaker, bool marked) {
  WrapParagraph(text, static_cast<int>(speaker), marked);
}

bool Transcript::Reveal() {
  ContinueRun();
  SDialogTextCtrl::Draw();
  return !IsPaused();
}

int Transcript::ReserveLines(int count) {
  // Never more than fits: 9 lines asked of a view of 6 add 6.
  AddBlankLines(std::min(count, VisibleLineCount()));
  // Blank lines need no reading, so they never end a page.
  SetReservedLines(0);
  Reveal();
  lentLines_ = std::min(count, FillPosition());
  return TopOfLine(FillPosition() - lentLines_);
}

// The count drops to 0 here, so a second call takes nothing away.
void Transcript::ReleaseLines() { SetFillPosition(FillPosition() - std::exchange(lentLines_, 0)); }
