/*
 * Paints a dialog, passes its events to the open sub-dialog or to the controls, and turns the
 * first command that comes back into an action. Input runs through OfferToCtrls to FinishInput,
 * which repaints and calls RunCommand. A child's Answer climbs to its owner's ReceiveAnswer, which
 * runs the handler at once or holds the answer for FinishSubDialogEvent. Controls are listed by
 * bare pointer, so the list and each control's listedIn_ have to change together.
 */
#include "ui/dialog.h"

#include <algorithm>
#include <utility>

#include "graphics/display/display.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/skin/skin.h"
#include "ui/state.h"
#include "ui/state_switcher.h"

SDialog::SDialog(UiContext& ui) : ui_(ui) {}

SDialog::~SDialog() {
  // Controls can outlive the dialog, and their destructor calls Unlist through listedIn_. Those in
  // kept_ are destroyed after this body, so their links have to be cut here as well.
  for (SCtrl* ctrl : ctrls_) {
    ctrl->listedIn_ = nullptr;
    if (ctrl->owner_ == this) ctrl->owner_ = nullptr;
  }
}

void SDialog::PlayClick(Click click) const { ui_.skin.Play(click); }

void SDialog::AddCtrl(SCtrl& ctrl) {
  if (ctrl.listedIn_ != this) {
    // A control is listed in one dialog at a time, so that its destructor has a single list to
    // leave.
    if (ctrl.listedIn_) ctrl.listedIn_->Unlist(ctrl);
    ctrls_.push_back(&ctrl);
    ctrl.listedIn_ = this;
  }
  ctrl.SetVisible(true);
  ctrl.SetValid();
  ctrl.SetEnabled(true);
}

void SDialog::RemoveCtrl(SCtrl& ctrl) {
  Unlist(ctrl);
  ctrl.Hide();
}

void SDialog::Unlist(SCtrl& ctrl) {
  if (std::erase(ctrls_, &ctrl) > 0) ctrl.listedIn_ = nullptr;
  Invalidate();
}

// Members that were placed are only unlisted, but controls made by Add are destroyed, so
// references to them end here.
void SDialog::RemoveAllCtrls() {
  while (!ctrls_.empty()) RemoveCtrl(*ctrls_.back());
  kept_.clear();
  absentIds_.clear();
  actions_.clear();
  Invalidate();
}

void SDialog::Paint() {
  const bool everything = invalid_;
  if (everything && drawsBackground_) {
    if (backgroundPicture_.IsEmpty()) {
      ui_.display.FillRect(rect_, backgroundColour_.ToRgb565());
    } else {
      ui_.display.DrawPictureClipped(rect_, backgroundPicture_);
    }
  }
  for (SCtrl* ctrl : ctrls_) {
    if (!ctrl->IsShown() || !(everything || ctrl->IsDirty())) continue;
    ctrl->Draw();
    ctrl->Validate();
  }
  Validate();
}

void SDialog::Draw() {
  if (!subDialog_) {
    Paint();
    return;
  }
  if (invalid_) {
    Paint();
    // Painting this dialog has covered the sub-dialog, which therefore has to be redrawn in full.
    subDialog_->Invalidate();
  }
  subDialog_->Draw();
}

// By index, because a control may change the list while it handles the event.
template <typename Offer>
int SDialog::OfferToCtrls(EventMask kind, Offer offer) {
  for (size_t i = ctrls_.size(); i-- > 0;) {
    // The list may have shrunk during the last offer: if it went from five controls to two while
    // index 4 was handled, 3 and 2 are skipped.
    if (i >= ctrls_.size()) continue;
    SCtrl& ctrl = *ctrls_[i];
    if (!ctrl.WantsEvents(kind) || !ctrl.IsShown()) continue;
    if (const int command = offer(ctrl); command != kNoCommand) return command;
  }
  return kNoCommand;
}

StateCode SDialog::HandleKey(Key key) {
  if (subDialog_) return subDialog_->HandleKey(key);
  return FinishInput(OfferToCtrls(kKeyEvents, [key](SCtrl& ctrl) { return ctrl.HandleKey(key); }));
}

StateCode SDialog::HandlePen(const PenEvent& pen) {
  if (IgnorePen(pen)) return StateCode::Stay;
  if (subDialog_) return subDialog_->HandlePen(pen);
  return FinishInput(OfferToCtrls(kPenEvents, [&pen](SCtrl& ctrl) {
    // A disabled control is passed over, and the pen goes on to the controls added before it. Keys
    // have no such check here, so a control has to make it in its own HandleKey.
    return ctrl.IsEnabled() ? ctrl.HandlePen(pen) : kNoCommand;
  }));
}

StateCode SDialog::FinishInput(int command) {
  // Shows the new state of the controls, such as a released button, before the command runs.
  Draw();
  if (command == kNoCommand) return StateCode::Stay;
  const StateCode next = RunCommand(command);
  const SDialog* screen = ui_.states.CurrentState();
  const bool ownerDraws = owner_ && owner_->DrawsSubDialogItself();
  // The command may have switched screens, and drawing then would paint this dialog over the new
  // one.
  if (screen && (screen == this || (screen == owner_ && !ownerDraws))) Draw();
  return next;
}

StateCode SDialog::HandleTick() {
  if (subDialog_) {
    // A message box draws nothing on a tick, and may have been opened by one.
    if (invalid_ || subDialog_->invalid_) Draw();
    return subDialog_->HandleTick();
  }
  const int command = OfferToCtrls(kTickEvents, [](SCtrl& ctrl) { return ctrl.HandleTick(); });
  Draw();
  return command == kNoCommand ? StateCode::Stay : RunCommand(command);
}

void SDialog::On(int id, Click click, Action action) {
  actions_[id] = [this, click, action = std::move(action)] {
    PlayClick(click);
    const StateCode next = action();
    Invalidate();
    return next;
  };
}

StateCode SDialog::RunCommand(int id) {
  const auto bound = actions_.find(id);
  return bound == actions_.end() ? OnCommand(id) : bound->second();
}

SDialog& SDialog::FrontDialog() { return subDialog_ ? subDialog_->FrontDialog() : *this; }

void SDialog::OpenSubDialog(SDialog& child, AnswerHandler onAnswer, Opening opening) {
  if (opening == Opening::Unasked) ui_.states.OpenedUnasked();
  child.owner_ = this;
  child.Invalidate();
  subDialog_ = &child;
  onAnswer_ = std::move(onAnswer);
  heldAnswer_.reset();
}

void SDialog::CloseSubDialog() {
  subDialog_ = nullptr;
  onAnswer_ = {};
  heldAnswer_.reset();
  ResetTimer();
}

StateCode SDialog::Answer(int id) { return owner_ ? owner_->ReceiveAnswer(id) : StateCode::Stay; }

StateCode SDialog::ReceiveAnswer(int id) {
  if (!onAnswer_) return OnCommand(id);
  if (DrawsSubDialogItself()) {
    // The owner is still handing the sub-dialog an event, so the answer waits until
    // FinishSubDialogEvent.
    heldAnswer_ = id;
    return StateCode::Stay;
  }
  // Copied first, because CloseSubDialog empties onAnswer_. Closing before the call lets the
  // handler open another sub-dialog without having it closed again.
  const AnswerHandler onAnswer = onAnswer_;
  CloseSubDialog();
  Invalidate();
  return onAnswer(id);
}

StateCode SDialog::FinishSubDialogEvent() {
  const std::optional<int> answer = std::exchange(heldAnswer_, std::nullopt);
  if (!answer) return StateCode::Stay;
  const AnswerHandler onAnswer = std::exchange(onAnswer_, {});
  // CloseSubDialog is not used here because it would reset the timer, and this screen's pen gate
  // has to stay as it was.
  subDialog_ = nullptr;
  Invalidate();
  return onAnswer ? onAnswer(*answer) : StateCode::Stay;
}

void SDialog::ShowMessageBox(std::string_view text, MessageButtons buttons, AnswerHandler onAnswer,
                             Opening opening) {
  MessageBox().Open(text, buttons, Placement::CentreOfScreen);
  OpenMessageBox(std::move(onAnswer), opening);
}

void SDialog::ShowMessageBox(std::unique_ptr<SDialogTextCtrl> text, MessageButtons buttons,
                             AnswerHandler onAnswer, Opening opening) {
  MessageBox().Open(std::move(text), buttons, Placement::CentreOfScreen);
  OpenMessageBox(std::move(onAnswer), opening);
}

SDialogMessage& SDialog::MessageBox() {
  if (!messageBox_) messageBox_ = std::make_unique<SDialogMessage>(ui_);
  return *messageBox_;
}

void SDialog::OpenMessageBox(AnswerHandler onAnswer, Opening opening) {
  // The wrapper keeps onAnswer_ set even when no handler was given, so ReceiveAnswer closes the
  // box instead of sending the answer to OnCommand. MessageBox() has to have run before, as it
  // creates the box.
  OpenSubDialog(
      *messageBox_, [then = std::move(onAnswer)](int answer) { return then(answer); }, opening);
}

void SDialog::AskYesNo(std::string_view question, Action onYes) {
  ShowMessageBox(question, kAnswerYesNo, [then = std::move(onYes)](int answer) {
    return answer == kAnswerYes ? then() : StateCode::Stay;
  });
}

void SDialog::Reset() {
  CloseSubDialog();
  Invalidate();
}

void SDialog::ResetTimer() {
  openTick_ = ui_.states.TickCount();
  penArmed_ = false;
}

bool SDialog::OpenedThisTick() const { return ui_.states.TickCount() == openTick_; }

bool SDialog::IgnorePen(const PenEvent& pen) {
  // This test comes before arming. If the dialog opens in tick 40, a touch in tick 40 is ignored
  // and does not arm the gate, so its lift in tick 41 is ignored too; the next touch gets through.
  if (OpenedThisTick()) return true;
  if (pen.IsTouch()) penArmed_ = true;
  return !penArmed_;
}
