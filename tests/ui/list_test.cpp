/*
 * Checks how a paged list moves its selection by key, pen and arrow, and how a stepper keeps its
 * value in range. ListTest puts a list of three-row pages on the text entry's layout, and Fill
 * gives it rows whose key, data and mark all follow from the row number. Commands, the last
 * activation and the top row then show what each input did.
 */
#include <string>

#include "support/dialog_test.h"
#include "ui/helpers/paged_list.h"
#include "ui/helpers/stepper.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Activation = SDialogListCtrl::Activation;

// Two controls of the text entry's layout serve as arrows.
constexpr int kListId = 1;
constexpr int kPreviousId = kOkId;
constexpr int kNextId = kCancelId;

class ListTest : public DialogTest {
 protected:
  ListTest() {
    dialog_.BeginLayout(Layout::TextEntry, Placement::CentreOfScreen);
    // A height of 56 holds three whole rows of 16, which makes pages of three, and leaves 8 pixels
    // below them.
    dialog_.PlaceAt(list_, kListId, {10, 10, 100, 56}).Setup(kBodyText).SetLineHeight(16);
    game_.Frames(1);
  }

  void Fill(int rows) {
    list_.Clear();
    for (int i = 0; i < rows; ++i) {
      list_.AddRow({.text = "row", .key = std::to_string(i), .data = 100 + i, .mark = i});
    }
    list_.Refresh();
  }

  PagedList list_;
};

TEST_F(ListTest, KeysWrapAroundAndTurnWholePages) {
  Fill(8);
  // Forward goes up a row, so from row 0 it wraps to row 7, whose data is 100 + 7. The top row is
  // always the start of a page: 7 lies on the page that begins at 6. Back then wraps from 7 to 0.
  game_.Press(Key::Forward);
  EXPECT_EQ(list_.GetRowData(), 107);
  EXPECT_EQ(list_.TopRow(), 6);
  game_.Press(Key::Back);
  EXPECT_EQ(list_.Selection(), 0);
  EXPECT_EQ(list_.TopRow(), 0);
  EXPECT_EQ(list_.LastActivation(), Activation::Moved);
  game_.Press(Key::Use);
  EXPECT_EQ(list_.LastActivation(), Activation::Activated);
  EXPECT_THAT(dialog_.commands, ElementsAre(kListId, kListId, kListId));
}

TEST_F(ListTest, SelectionsThatNameNoRowFallBackOnOneThatExists) {
  Fill(8);
  // The match is on a row's key, as every row has the same text. Row 5 lies on the page of rows 3
  // to 5.
  list_.SelectByText("5");
  list_.Refresh(true);
  EXPECT_EQ(list_.TopRow(), 3);
  // Data that no row has selects the first row, while an index past the end selects the last.
  list_.SelectByData(42);
  EXPECT_EQ(list_.Selection(), 0);
  list_.SetSelection(50);
  EXPECT_EQ(list_.Selection(), 7);
}

TEST_F(ListTest, AnEmptyListNeverSelectsOrAnswers) {
  Fill(0);
  list_.SelectByText("0");
  list_.SelectByData(0);
  list_.MoveDown();
  for (const Key key : {Key::Forward, Key::Back, Key::Use}) game_.Press(key);
  EXPECT_EQ(list_.Selection(), SDialogListCtrl::kNoSelection);
  EXPECT_EQ(list_.GetRowText(), "");
  EXPECT_THAT(dialog_.commands, IsEmpty());
}

TEST_F(ListTest, AListLowerThanARowAndMarksBeyondItsPicturesAreHarmless) {
  // Five pixels hold no whole row of 16, yet a page still counts one row. Forward wraps from row 0
  // to 3, which is then the top row.
  list_.SetSize({100, 5});
  list_.SetPictureColumn(20, kOkButton.Normal(), 2);
  Fill(4);
  game_.Press(Key::Forward);
  EXPECT_EQ(list_.TopRow(), 3);
}

TEST_F(ListTest, ThePenSelectsWholeRowsAndActivatesOrClearsOnlyOnRequest) {
  Fill(8);
  const Point secondRow = list_.RowRect(1).Centre();
  // The rows end at 10 + 3 * 16 = 58 and the list at 66, so this point is inside the list but on
  // no row.
  const Point belowThirdRow{20, 62};
  game_.TapAt(secondRow);
  game_.TapAt(secondRow);
  game_.TapAt(belowThirdRow);
  EXPECT_EQ(list_.Selection(), 1);
  // Only the first tap counts. Tapping the selected row again or the space below the rows gives no
  // command until the two options are set.
  EXPECT_THAT(dialog_.commands, ElementsAre(kListId));

  list_.SetRepeatActivation().SetClearOnOutside();
  game_.TapAt(secondRow);
  EXPECT_EQ(list_.LastActivation(), Activation::Activated);
  game_.TapAt(belowThirdRow);
  EXPECT_EQ(list_.LastActivation(), Activation::Cleared);
  EXPECT_EQ(list_.SelectedRow(), nullptr);
}

TEST_F(ListTest, ArrowsAreEnabledOnlyTowardsAnotherPage) {
  int selections = 0;
  list_.PlaceArrows(kPreviousId, kNextId).OnSelect([&] { ++selections; });
  Fill(6);
  EXPECT_FALSE(list_.Arrows().Previous().IsEnabled());
  game_.Tap(kNextId);
  // Six rows make two pages. The next arrow selects the first row of the second page, and Forward
  // steps back to row 2 on the first, so each calls OnSelect once.
  EXPECT_EQ(list_.Selection(), 3);
  EXPECT_FALSE(list_.Arrows().Next().IsEnabled());
  game_.Press(Key::Forward);
  EXPECT_TRUE(list_.Arrows().Next().IsEnabled());
  EXPECT_EQ(selections, 2);
}

TEST_F(ListTest, AStepperStopsAtItsBounds) {
  std::vector<int> values;
  Stepper stepper;
  stepper.Place(dialog_, kPreviousId, kNextId, [&](int value) { values.push_back(value); });
  stepper.SetRange(10, 25, 10);
  for (const int id : {kPreviousId, kNextId, kNextId, kNextId, kPreviousId, kPreviousId}) {
    game_.TapAt(game_.Control(id)->GetRect().Centre());
  }
  // From 10 the first tap down does nothing. Up gives 20, then 25 where 30 would pass the bound,
  // then nothing; down gives 15, then 10 where 5 would fall below it. A tap that changes no value
  // is not reported.
  EXPECT_THAT(values, ElementsAre(20, 25, 15, 10));
}

}  // namespace
