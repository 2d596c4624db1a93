/*
 * Puts a list of choices on the screen at the end of what has been said and reports the outcome to
 * a handler. Open starts an empty list, Add fills it, and Show borrows lines from the transcript
 * and lays the controls over them. Both closing buttons go through Choose, which takes the
 * controls away, gives the lines back and calls the handler last, so that new paragraphs can go
 * where the list stood.
 */
#include "screens/town/talk/talk_choices.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "screens/town/talk/plate_button.h"
#include "screens/town/talk/topic_column.h"
#include "screens/town/talk/transcript.h"
#include "ui/dialog.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr ButtonId kPageUpButton{Pictures::kChoicesUpButton};
constexpr ButtonId kPageDownButton{Pictures::kChoicesDownButton};
constexpr Size kPageButtonSize{20, 12};

constexpr int kRowsPerPage = 8;
constexpr int kRoomBesideRows = 10;
constexpr int kGap = 5;
constexpr int kButtonIndent = 20;
constexpr int kButtonGap = 10;

}  // namespace

TalkChoices::TalkChoices(SDialog& screen, Transcript& transcript, OnChoice onChoice)
    : screen_(screen), transcript_(transcript), onChoice_(std::move(onChoice)) {}

void TalkChoices::Open() {
  open_ = true;
  list_.Clear();
}

void TalkChoices::Add(std::string_view id, std::string_view title) {
  if (!open_) return;
  list_.AddRow(
      {.text = std::string(transcript_.BulletMark()).append(title), .key = std::string(id)});
}

void TalkChoices::Show() {
  const int rows = std::min(list_.RowCount(), kRowsPerPage);
  // One line more than the rows leaves room for the buttons below them: 3 rows borrow 4 lines, 20
  // rows borrow 9.
  const int top = transcript_.ReserveLines(rows + 1);
  screen_.PlaceAt(list_, kListId,
                  {transcript_.GetRect().x + ConversationMargin(screen_.Ui()), top, 0, 0});
  // Has to come first, since the buttons are placed by the list's final rectangle.
  SetUpList();
  if (list_.CanMoveDown()) PlacePageButtons();
  PlaceButtons();
}

void TalkChoices::SetUpList() {
  const Rect& page = transcript_.GetRect();
  list_.Setup(kBodyText.In(kWhite));
  list_.FitToRows(page.width - kRoomBesideRows, kRowsPerPage);
  const int beside = kGap + (list_.CanMoveDown() ? kPageButtonSize.width : 0);
  const int widest = page.Right() - beside - list_.GetRect().x;
  // At least two thirds of the page, but stopping short of its right edge by the gap and any page
  // buttons. On a page 300 wide, with the list set in by 10, a list that scrolls is 200 to 265
  // wide.
  const int width = std::max(list_.GetRect().width, page.width * 2 / 3);
  list_.SetSize({std::min(width, widest), list_.GetRect().height});
}

void TalkChoices::PlacePageButtons() {
  const Rect& list = list_.GetRect();
  const auto place = [&](SButtonCtrl& button, int id, ButtonId pictures, int y) {
    screen_.PlaceAt(button, id, Rect::At({list.Right() + kGap, y}, kPageButtonSize));
    button.SetupPicture(pictures).SetRepeat();
  };
  place(pageUp_, kPageUpId, kPageUpButton, list.y);
  place(pageDown_, kPageDownId, kPageDownButton, list.Bottom() - kPageButtonSize.height);
  screen_.On(kPageUpId, Click::None, [this] { list_.MoveUp(); });
  screen_.On(kPageDownId, Click::None, [this] { list_.MoveDown(); });
}

void TalkChoices::PlaceButtons() {
  const Rect& list = list_.GetRect();
  const int y = list.Bottom() + kGap;
  screen_.PlaceAt(ok_, kChooseId, {list.x + kButtonIndent, y, 0, 0})
      .SetupPictureText(kPlateButton, "Ok", kButtonCaption);
  screen_.PlaceAt(cancel_, kDeclineId, {ok_.GetRect().Right() + kButtonGap, y, 0, 0})
      .SetupPictureText(kPlateButton, "Cancel", kButtonCaption);

  screen_.On(kChooseId, Click::None, [this] {
    if (!list_.SelectedRow()) return StateCode::Stay;
    // Cuts off the mark that Add put before the title, so the handler gets the bare words.
    return Choose(list_.GetRowKey(), list_.GetRowText().substr(transcript_.BulletMark().size()));
  });
  screen_.On(kDeclineId, Click::None, [this] { return Choose("", "..."); });
}

StateCode TalkChoices::Choose(std::string_view id, std::string_view words) {
  Close();
  transcript_.ReleaseLines();
  return onChoice_(id, words);
}

void TalkChoices::Close() {
  open_ = false;
  for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&list_, &pageUp_, &pageDown_, &ok_, &cancel_}) {
    screen_.RemoveCtrl(*ctrl);
  }
}
