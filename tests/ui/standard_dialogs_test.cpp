/*
 * Opens the standard dialogs over dialog_ and answers them by key, button text or control id.
 * Message boxes report through a callback into answer_, list dialogs keep the chosen key in
 * Result, and the text entry gathers what its letter buttons type. Each fixture runs one frame
 * after opening its dialog, and the input comes after that.
 */
#include <optional>
#include <string>

#include "core/layouts/control_ids.h"
#include "support/dialog_test.h"
#include "ui/dialogs/dialog_list.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/dialogs/dialog_text_edit.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MessageBoxTest : public DialogTest {
 protected:
  void Ask(std::string_view text, MessageButtons buttons) {
    // An answer left from an earlier box would otherwise pass for one to this box.
    answer_.reset();
    dialog_.ShowMessageBox(text, buttons, [this](int answer) { answer_ = answer; });
    // A box takes no key in the frame in which it opens, so this frame has to pass before a test
    // presses one.
    game_.Frames(1);
  }

  std::optional<int> answer_;
};

TEST_F(MessageBoxTest, KeysPressOnlyButtonsThatAreShownNow) {
  const struct {
    MessageButtons buttons;
    Key key;
    // nullopt means that the key presses nothing. Use stands for Ok or Yes and Cancel for Cancel
    // or No, so Use finds no button among Cancel, Pick and Open. A box without buttons answers 0
    // to any key.
    std::optional<int> answer;
  } cases[] = {
      {kAnswerOk, Key::Use, kAnswerOk},
      {kAnswerYesNo, Key::Use, kAnswerYes},
      {kAnswerYesNo, Key::Cancel, kAnswerNo},
      {kAnswerYesNo, Key::Hit, std::nullopt},
      {kAnswerCancel | kAnswerPick | kAnswerOpen, Key::Use, std::nullopt},
      {kAnswerCancel | kAnswerPick | kAnswerOpen, Key::Cancel, kAnswerCancel},
      {0, Key::Hit, 0},
  };
  for (const auto& test : cases) {
    Ask("Well?", test.buttons);
    game_.Press(test.key);
    EXPECT_EQ(answer_, test.answer) << test.buttons;
  }
}

TEST_F(MessageBoxTest, AShortMessageGetsTheSmallestBoxWithItsButtonCentred) {
  Ask("Hello.", kAnswerOk);
  EXPECT_EQ(game_.Front().GetRect(), (Rect{70, 163, 180, 154}));
  // The box runs from 70 to 250, so its middle is at 160; one pixel is allowed for rounding.
  EXPECT_NEAR(game_.Control(kAnswerOk)->GetRect().Centre().x, 160, 1);
  game_.TapText("Ok");
  EXPECT_EQ(answer_, kAnswerOk);
  EXPECT_EQ(&game_.Front(), &dialog_);
}

TEST_F(MessageBoxTest, ALongTextIsReadToItsEndBeforeItsButtonsAnswer) {
  std::string text;
  for (int line = 1; line <= 25; ++line) text += "line " + std::to_string(line) + ".\r";
  Ask(text, kAnswerYesNo);
  EXPECT_TRUE(game_.Shows("line 10."));
  EXPECT_FALSE(game_.Shows("line 11."));
  EXPECT_FALSE(game_.Shows("Yes"));

  // Ten lines fit on a page, so 25 lines take three. Until the last page Yes and No are hidden:
  // Cancel does nothing, and Use turns the page instead of answering Yes.
  game_.Press(Key::Cancel);
  game_.Press(Key::Use);
  EXPECT_TRUE(game_.Shows("line 11."));
  game_.TapText("Continue");
  EXPECT_TRUE(game_.Shows("line 25."));
  EXPECT_FALSE(answer_);
  game_.TapText("No");
  EXPECT_EQ(answer_, kAnswerNo);
}

TEST_F(MessageBoxTest, WithoutButtonsAnyKeyAnswersButNotInTheOpeningFrame) {
  // Ask would run a frame at once, so the box is opened directly here to send it a key before
  // that.
  dialog_.ShowMessageBox("No buttons.", 0, [this](int answer) { answer_ = answer; });
  dialog_.HandleKey(Key::Use);
  EXPECT_FALSE(answer_);
  game_.Frames(1);
  dialog_.HandleKey(Key::Use);
  EXPECT_EQ(answer_, 0);
}

class ListDialogTest : public DialogTest {
 protected:
  void Open(int rows) {
    list_.Attach(dialog_);
    list_.Setup(kMessageText).SetBare().Clear();
    // The rows have to be in the list before FitToRows sizes it to them.
    for (int i = 0; i < rows; ++i) list_.AddRow({.text = "row", .key = std::to_string(i)});
    list_.FitToRows(SDialogList::kWidestList, SDialogList::kRowsPerPage);
    choice_.Open(list_, "?");
    dialog_.OpenSubDialog(choice_);
    game_.Frames(1);
  }

  static constexpr int kPageDown = SDialogList::kPageDownId;
  SDialogListCtrl list_;
  SDialogList choice_{game_.Ui()};
};

TEST_F(ListDialogTest, OkGivesTheKeyOfTheSelectedRowAndCancelGivesNone) {
  Open(8);
  EXPECT_EQ(choice_.GetRect().width, 180);
  EXPECT_EQ(choice_.GetRect().x, 100);
  // Eight rows fit on one page, so there is no page button; the ninth row in the next test brings
  // it.
  EXPECT_EQ(game_.Control(kPageDown), nullptr);
  game_.Press(Key::Back);
  game_.TapText("Ok");
  EXPECT_EQ(choice_.Result(), "1");
  // Ok leaves the dialog open, so its Cancel can still be tapped. The result then goes from "1" to
  // empty.
  game_.TapText("Cancel");
  EXPECT_EQ(choice_.Result(), "");
  EXPECT_THAT(dialog_.commands, ElementsAre(kAnswerOk, kAnswerCancel));
}

TEST_F(ListDialogTest, ALongListIsPagedUpToItsLastRow) {
  Open(9);
  game_.Tap(kPageDown);
  // The first tap reaches the second page, which holds only row 8, and this one has nowhere
  // further to go. Paging is not reported to dialog_ as a command.
  game_.Tap(kPageDown);
  EXPECT_THAT(dialog_.commands, IsEmpty());
  game_.TapText("Ok");
  EXPECT_EQ(choice_.Result(), "8");
}

class TextEntryTest : public DialogTest {
 protected:
  TextEntryTest() {
    entry_.Open();
    dialog_.OpenSubDialog(entry_);
    game_.Frames(1);
  }

  // ^ is shift and < is backspace.
  void Type(std::string_view keys) {
    // The order has to match the control ids, as a character's place is its distance from the
    // first letter: e is 2, the space 36 and ^ 37. Type may only be given characters from this
    // string.
    constexpr std::string_view kByIds = "qwertyuiopasdfghjklzxcvbnm1234567890 ^<";
    for (const char key : keys)
      game_.Tap(TextEntryControls::kLetter[0] + static_cast<int>(kByIds.find(key)));
  }

  SDialogTextEdit entry_{game_.Ui()};
};

TEST_F(TextEntryTest, WordsStartWithACapitalUnlessShiftSaysOtherwise) {
  // Shift goes from one capital to all capitals to none, and a word starts at one capital. So a
  // leading ^ gives AB, ^^ gives ab, and ^ within a word raises just the next letter. Deleting
  // back to the start of a word brings the capital back, while a digit uses it up, as in 1a.
  const std::pair<const char*, const char*> cases[] = {{"joe b2", "Joe B2"}, {"^ab c<d", "AB D"},
                                                       {"^^ab^cd", "abCd"},  {"a b<c", "A C"},
                                                       {"<a<b <c", "Bc"},    {"1a", "1a"}};
  for (const auto& [keys, text] : cases) {
    entry_.SetText("");
    Type(keys);
    EXPECT_EQ(entry_.GetText(), text) << keys;
  }
  game_.Tap(kOkId);
  EXPECT_THAT(dialog_.commands, ElementsAre(kOkId));
}

TEST_F(TextEntryTest, TheLineRefusesWhatIsTooLongOrTooWide) {
  // The narrow i meets the limit of 50 characters. Forty w's are under that limit, so it is the
  // width that stops them.
  Type(std::string(60, 'i'));
  EXPECT_EQ(entry_.GetText().size(), 50U);
  entry_.SetText("");
  Type(std::string(40, 'w'));
  EXPECT_LT(entry_.GetText().size(), 40U);
}

}  // namespace
