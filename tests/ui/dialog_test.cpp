/*
 * Checks how a dialog repaints its controls, hands them pen and key events and passes on the
 * answers of its sub-dialogs. The tests place controls on dialog_ by hand, drive them through
 * game_, and read the outcome from draw counts, pixels or the ids gathered in dialog_.commands.
 * ButtonTest starts with one button, id 7, that also answers to the use key.
 */
#include "support/dialog_test.h"

#include <memory>

#include "ui/controls/fill_color_ctrl.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect kSpot{20, 20, 40, 28};
constexpr Point kElsewhere{200, 200};

struct CountingCtrl : SCtrl {
  void Draw() override { ++draws; }
  int draws = 0;
};

// Hands its sub-dialog its events and draws it by itself, as the game screen does.
struct FeedingDialog : BlankDialog {
  using BlankDialog::BlankDialog;
  bool DrawsSubDialogItself() const override { return true; }
};

class ButtonTest : public DialogTest {
 protected:
  ButtonTest() { dialog_.PlaceAt(button_, 7, kSpot).SetupPicture(kOkButton, Key::Use); }

  SButtonCtrl button_;
};

TEST_F(DialogTest, RepaintsOnlyWhatIsDirtyUnlessItIsInvalid) {
  CountingCtrl first;
  CountingCtrl second;
  dialog_.PlaceAt(first, 1, kSpot);
  dialog_.PlaceAt(second, 2, kSpot);
  dialog_.SetBackgroundColor(Colour{0x0000FF});
  game_.Frames(3);
  // The lowest byte of a Colour is red, so 0x0000FF becomes 0xF800 in 5-6-5 form.
  EXPECT_EQ(PixelAt(kElsewhere), 0xF800);

  first.Invalidate();
  game_.Frames(1);
  EXPECT_EQ(first.draws, 2);
  EXPECT_EQ(second.draws, 1);

  first.Hide();
  game_.Frames(1);
  // Hiding a control makes the whole dialog repaint: second goes from 1 draw to 2, while first,
  // now hidden, stays at 2.
  EXPECT_EQ(first.draws, 2);
  EXPECT_EQ(second.draws, 2);
}

TEST_F(DialogTest, ControlsLieRelativeToTheDialogAndAreLeftOutWithoutALayoutItem) {
  dialog_.BeginLayout(Layout::TextEntry, Placement::CentreOfScreen);
  EXPECT_EQ(dialog_.AddFrame(kOuterFrameId).GetRect(), dialog_.GetRect());
  STextCtrl& absent = dialog_.AddLabel(9999, "nowhere");
  absent.SetVisible(true);
  EXPECT_FALSE(absent.IsShown());
  EXPECT_EQ(dialog_.Ctrls().size(), 1U);
}

TEST_F(DialogTest, AControlMayDieOrRebuildTheDialogWhileItIsOpen) {
  auto doomed = std::make_unique<SButtonCtrl>();
  dialog_.PlaceAt(*doomed, 1, kSpot).SetupPicture(kOkButton);
  // The handler destroys the very control whose tap is being handled, then lays the dialog out
  // anew. The control leaves the dialog's list as it dies, so the dialog must not touch it once
  // the handler returns.
  dialog_.On(1, Click::None, [&] {
    doomed.reset();
    EXPECT_THAT(dialog_.Ctrls(), IsEmpty());
    dialog_.BeginFramedLayout(Layout::TextEntry);
  });
  game_.Tap(1);
  EXPECT_EQ(dialog_.LayoutId(), Layout::TextEntry);
}

TEST_F(ButtonTest, AnswersOnlyATapThatEndsOnIt) {
  game_.PenDown(kSpot.Centre());
  EXPECT_TRUE(button_.IsPressed());
  game_.PenMove(kElsewhere);
  EXPECT_FALSE(button_.IsPressed());
  game_.PenUp();
  EXPECT_THAT(dialog_.commands, IsEmpty());

  // The tap and the use key give one 7 each. Key::Hit is not the button's key and adds nothing.
  game_.Tap(7);
  game_.Press(Key::Use);
  game_.Press(Key::Hit);
  EXPECT_THAT(dialog_.commands, ElementsAre(7, 7));
}

TEST_F(ButtonTest, IgnoresPenAndKeyWhileDisabled) {
  button_.Disable();
  game_.TapAt(kSpot.Centre());
  game_.Press(Key::Use);
  EXPECT_THAT(dialog_.commands, IsEmpty());
}

TEST_F(ButtonTest, RepeatsWhileHeldButNotAtTheLift) {
  // The pen going down gives the first 7 and the move within the button the second. The lift,
  // which answers for a button without repeat, adds no third.
  button_.SetRepeat();
  game_.PenDown(kSpot.Centre());
  game_.PenMove(kSpot.Centre() + Point{4, 0});
  game_.PenUp();
  EXPECT_THAT(dialog_.commands, ElementsAre(7, 7));
}

TEST_F(ButtonTest, TheControlAddedLastIsAskedFirst) {
  SButtonCtrl above;
  dialog_.PlaceAt(above, 8, kSpot).SetupPicture(kOkButton, Key::Use);
  game_.Press(Key::Use);
  EXPECT_THAT(dialog_.commands, ElementsAre(8));
}

// The use key must not pass through the child to the button below. The swatch listens to pen
// events, so the child closes as soon as the pen goes down, and the rest of that stroke is
// swallowed although it ends on the button. Only a new tap reaches it.
TEST_F(ButtonTest, ThePenThatClosedASubDialogDoesNotReachWhatLiesBeneath) {
  BlankDialog child(game_.Ui());
  SFillColorCtrl swatch;
  child.PlaceAt(swatch, 3, kSpot).SetEventMask(kPenEvents);
  child.On(3, Click::None, [&] { return child.Answer(3); });
  int answer = 0;
  dialog_.OpenSubDialog(child, [&](int id) { answer = id; });

  game_.Press(Key::Use);
  game_.PenDown(kSpot.Centre());
  EXPECT_EQ(answer, 3);
  game_.PenMove(kSpot.Centre() + Point{4, 0});
  game_.PenUp();
  EXPECT_THAT(dialog_.commands, IsEmpty());

  game_.Tap(7);
  EXPECT_THAT(dialog_.commands, ElementsAre(7));
}

TEST_F(ButtonTest, AnOwnerThatFeedsItsSubDialogHearsTheAnswerOnceTheEventIsOver) {
  FeedingDialog owner(game_.Ui());
  BlankDialog child(game_.Ui());
  SButtonCtrl ok;
  child.PlaceAt(ok, 3, kSpot).SetupPicture(kOkButton, Key::Use);
  child.On(3, Click::None, [&] { return child.Answer(3); });
  int answer = 0;
  owner.OpenSubDialog(child, [&](int id) {
    EXPECT_FALSE(owner.SubDialog());
    answer = id;
  });
  game_.Frames(1);

  // The key goes straight to the child, as from an owner that feeds it. The answer waits until
  // FinishSubDialogEvent, so the child is not taken away during its own event; by the time the
  // callback runs, the owner has already let go of it.
  child.HandleKey(Key::Use);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(owner.SubDialog(), &child);
  owner.FinishSubDialogEvent();
  EXPECT_EQ(answer, 3);
  // Its pen gate is its own business.
  EXPECT_FALSE(owner.OpenedThisTick());
  owner.FinishSubDialogEvent();
  EXPECT_EQ(answer, 3);
}

}  // namespace
