/*
 * Turns a topic's answers into buttons below the transcript's text. Add creates them hidden, Show
 * reserves lines and stacks them there, and a tap clears them all before passing the number on.
 */
#include "screens/town/talk/answer_buttons.h"

#include <utility>

#include "screens/town/talk/topic_column.h"
#include "screens/town/talk/transcript.h"
#include "ui/dialog.h"

namespace {

constexpr TextStyle kAnswerText = kBodyText.In(Colour{0x64F0FA}).On(kMidGrey);

}  // namespace

AnswerButtons::AnswerButtons(SDialog& screen, Transcript& transcript, Handler<int> onAnswer)
    : screen_(screen), transcript_(transcript), onAnswer_(std::move(onAnswer)) {}

void AnswerButtons::Add(int number, std::string_view text) {
  // Numbers start at 1: answer 1 gets 0x4100, answer 3 gets 0x4102.
  const int id = kFirstAnswerId + number - 1;
  const int margin = ConversationMargin(screen_.Ui());
  const Rect& page = transcript_.GetRect();
  STopicButtonCtrl& button = *buttons_.emplace_back(std::make_unique<STopicButtonCtrl>());
  screen_.PlaceAt(button, id, {page.x + margin, page.y, page.width - margin, 0});
  // An answer without words still needs a line to be tapped on.
  button.Setup(text.empty() ? "..." : text, kAnswerText).Hide();
  screen_.On(id, Click::None, [this, number] {
    // The handler may add the next topic's answers to this same list, so clearing after it would
    // wipe those out.
    Clear();
    transcript_.ReleaseLines();
    return onAnswer_(number);
  });
}

int AnswerButtons::LineCount() const {
  int height = 0;
  for (const auto& button : buttons_) height += button->GetRect().height;
  // With a pitch of 10, buttons 20 and 10 high make 3 lines.
  return height / transcript_.Pitch();
}

void AnswerButtons::Show() {
  int y = transcript_.ReserveLines(LineCount());
  for (const auto& button : buttons_) {
    button->SetPos({button->GetRect().x, y});
    button->SetVisible(true);
    y += button->GetRect().height;
  }
}
