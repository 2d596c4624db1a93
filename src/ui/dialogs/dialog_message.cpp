/*
 * Fits a box round its text and buttons and turns keys, taps and commands into one answer. Opening
 * sets up the buttons, measures them with the text and places both. Drawing then finds out whether
 * lines are pending and, if so, swaps the question's buttons for "Continue" until the last page.
 * question_ keeps what was asked and shown_ what is on the box now, so keys and taps are judged by
 * shown_.
 */
#include "ui/dialogs/dialog_message.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "graphics/display/display.h"
#include "ui/controls/text_drawing.h"
#include "ui/skin/skin.h"

namespace {

// By the number of the button's bit.
constexpr std::string_view kCaptions[] = {"Ok",   "Cancel", "Yes",  "No",     "Continue",
                                          "Left", "Right",  "Open", "Disarm", "Pick"};

// mostLines caps the lines that count towards the box's height. rowGap only moves the buttons down
// and adds nothing to the height.
struct BoxMetrics {
  int rowMargin;
  int sideMargin;
  int topMargin;
  int minimumHeight;
  int rowGap;
  int mostLines;
};

constexpr BoxMetrics kLargeMetrics{30, 24, 41, 154, 0, 10};
constexpr BoxMetrics kSmallMetrics{10, 20, 34, 100, 4, 8};
constexpr BoxMetrics kTinyMetrics{10, 20, 34, 100, 4, 6};

constexpr int kMinimumWidth = 180;
constexpr int kExtraHeight = 5;
constexpr int kButtonRoom = 20;
constexpr int kSingleLineDrop = 10;
constexpr int kPagedButtonsOffset = 41;
constexpr int kLeastRowMargin = 10;

const BoxMetrics& MetricsFor(const UiContext& ui) {
  if (ui.IsTinyScreen()) return kTinyMetrics;
  return ui.IsSmallScreen() ? kSmallMetrics : kLargeMetrics;
}

// Multiplies before dividing to lose no pixels early: a view 320 wide wraps at 256.
int WrapWidth(const UiContext& ui) { return ui.ViewRect().width * 4 / 5; }

// The order of `wanted` is the priority. With Yes and No shown, {Ok, Yes, Continue} gives Yes; if
// none of them is shown the result is 0.
MessageButtons FirstOf(MessageButtons shown, std::initializer_list<MessageButtons> wanted) {
  const auto* found = std::ranges::find_if(wanted, [shown](int bit) { return (shown & bit) != 0; });
  return found == wanted.end() ? 0 : *found;
}

}  // namespace

std::unique_ptr<SDialogTextCtrl> SDialogMessage::MakeText(SDialog& owner) {
  auto text = std::make_unique<SDialogTextCtrl>();
  text->Attach(owner);
  // The width is the one LayOut measures with, and it is set before a caller wraps paragraphs into
  // the text.
  text->SetSize({WrapWidth(owner.Ui()), 0});
  text->SetupAsMessage();
  return text;
}

void SDialogMessage::Open(std::string_view text, MessageButtons buttons, Placement placement) {
  auto paragraph = MakeText(*this);
  paragraph->WrapParagraph(text);
  Open(std::move(paragraph), buttons, placement);
}

void SDialogMessage::Open(std::unique_ptr<SDialogTextCtrl> text, MessageButtons buttons,
                          Placement placement) {
  // The controls go while the old text still exists, because the next line destroys it.
  RemoveAllCtrls();
  text_ = std::move(text);
  question_ = buttons;
  paging_ = false;
  PlaceAt(*text_, kNoCommand, {}).SetupAsMessage();
  // Must come before LayOut, which needs the width of the button row to choose the width of the
  // box.
  SetUpButtons(buttons);
  text_->SetRect(LayOut(placement));
  text_->SetupAsMessage();

  const BoxMetrics& metrics = MetricsFor(Ui());
  PlaceButtons(metrics.rowGap + metrics.topMargin + text_->GetRect().height);
  Reset();
}

// Counts the question's buttons even while paging: a Yes/No box reports 2 when only "Continue" is
// on it.
int SDialogMessage::ButtonCount() const {
  return std::popcount(static_cast<std::uint16_t>(question_));
}

// Takes the whole row away and places the wanted buttons anew. The bit serves as the control's id,
// so the command a button sends is already the answer.
void SDialogMessage::SetUpButtons(MessageButtons buttons) {
  shown_ = 0;
  for (size_t i = 0; i < kButtonKinds; ++i) {
    const MessageButtons bit = 1 << i;
    RemoveCtrl(buttons_[i]);
    if ((buttons & bit) == 0) continue;
    PlaceAt(buttons_[i], bit, {}).Setup(kCaptions[i]);
    shown_ |= bit;
  }

  // The four buttons of a locked door's question are wider than the narrow screens.
  const int excess = ButtonsWidth() + 2 * kLeastRowMargin - Ui().display.Width();
  // Without buttons the width is 0 and the excess negative on any display wider than 20 pixels, so
  // the count below is not 0.
  if (excess <= 0) return;
  const int count = std::popcount(static_cast<unsigned>(shown_));
  // Rounds up so that the row really fits: 10 pixels too many over 4 buttons take 3 from each,
  // where rounding down would leave 2 over.
  for (SCtrlMessageButton& button : buttons_) button.Narrow((excess + count - 1) / count);
}

int SDialogMessage::ButtonsWidth() const {
  const int gap = MessageButtonGap(Ui());
  int width = 0;
  for (const SCtrlMessageButton& button : buttons_) {
    if (button.IsShown()) width += button.GetRect().width + gap;
  }
  // The loop adds a gap after the last button too. With no buttons this would be negative, hence
  // the bound.
  return std::max(width - gap, 0);
}

// The offset counts from the top of the box. Uses the dialog's rectangle, so the box must have its
// final place first.
void SDialogMessage::PlaceButtons(int yOffset) {
  Point at = GetRect().Origin() + Point{(GetRect().width - ButtonsWidth()) / 2, yOffset};
  for (SCtrlMessageButton& button : buttons_) {
    if (!button.IsShown()) continue;
    button.SetPos(at);
    at.x += button.GetRect().width + MessageButtonGap(Ui());
  }
}

// Sizes and places the box, and returns the text's rectangle.
Rect SDialogMessage::LayOut(Placement placement) {
  const BoxMetrics& metrics = MetricsFor(Ui());
  const TextMeasure measure = text_->CountLines(WrapWidth(Ui()));
  const int lines = std::min(measure.lines, metrics.mostLines);
  const int contentWidth = std::max(measure.widest, ButtonsWidth() + metrics.rowMargin);
  const bool hasButtons = ButtonCount() > 0;

  // The buttons count as one more line. On a large screen, 3 lines with a pitch of 20 make 4 * 20
  // + 2 * 41 + 5 = 167.
  int height = (hasButtons ? lines + 1 : lines) * LinePitch(Ui().fonts) + 2 * metrics.topMargin +
               kExtraHeight;
  int textTop = metrics.topMargin;
  // A box below the minimum grows and its text moves down. On a large screen, one line of pitch 20
  // with buttons needs 127, so 27 are spare and the text starts at 41 + 6 + 10 = 57.
  if (const int spare = metrics.minimumHeight - height; spare > 0) {
    textTop += (hasButtons ? spare / 4 : spare / 2) + (lines == 1 ? kSingleLineDrop : 0);
    height = metrics.minimumHeight;
  }

  SetRect({0, 0, std::max(contentWidth + 2 * metrics.sideMargin, kMinimumWidth), height});
  CenterIn(placement == Placement::CentreOfView ? Ui().ViewRect() : Ui().display.Bounds());
  KeepOnScreen();

  const Rect& box = GetRect();
  const int textHeight = box.height - 2 * metrics.topMargin - kButtonRoom;
  return {box.x + metrics.sideMargin, box.y + textTop, box.width - 2 * metrics.sideMargin,
          std::max(textHeight, LinePitch(Ui().fonts))};
}

void SDialogMessage::DrawFrameAndText() {
  DrawFrame(Ui().display, Ui().skin.Panel(kPaperPanel), Transparency::SeeThrough, GetRect());
  text_->Draw();
}

void SDialogMessage::Draw() {
  if (!text_) return;
  DrawFrameAndText();
  // Pending lines are only known once the text is drawn. The buttons are rebuilt just when the
  // state changes, so an ordinary repaint leaves them alone.
  if (text_->HasPendingLines() != paging_) {
    paging_ = !paging_;
    SetUpButtons(paging_ ? kAnswerContinue : question_);
    PlaceButtons(text_->GetRect().height + kPagedButtonsOffset);
  }
  for (SCtrlMessageButton& button : buttons_) {
    if (button.IsShown()) button.Draw();
  }
  Validate();
}

StateCode SDialogMessage::OnCommand(int id) {
  // While paging, "Continue" turns the page and is no answer. A question that offers "Continue"
  // itself gets it as an answer once the last page shows.
  if (id == kAnswerContinue && paging_) {
    PlayClick(Click::Select);
    text_->ContinueRun();
    Draw();
    return StateCode::Stay;
  }
  PlayClick(Click::Confirm);
  return Answer(id);
}

StateCode SDialogMessage::HandleKey(Key key) {
  // The key press that opened the box must not answer it as well.
  if (OpenedThisTick()) return StateCode::Stay;
  // Only drawing finds out whether the text needs more pages.
  if (IsInvalid()) Draw();
  if (shown_ == 0) return OnCommand(0);
  MessageButtons button = 0;
  if (key == Key::Use) button = FirstOf(shown_, {kAnswerOk, kAnswerYes, kAnswerContinue});
  if (key == Key::Cancel) button = FirstOf(shown_, {kAnswerCancel, kAnswerNo});
  return button == 0 ? StateCode::Stay : OnCommand(button);
}

StateCode SDialogMessage::HandlePen(const PenEvent& pen) {
  if (IgnorePen(pen)) return StateCode::Stay;
  if (shown_ != 0) return SDialog::HandlePen(pen);
  // Only the lift answers, and only inside the box; touching and dragging do nothing.
  return pen.IsLift() && GetRect().Contains(pen.at) ? OnCommand(0) : StateCode::Stay;
}
