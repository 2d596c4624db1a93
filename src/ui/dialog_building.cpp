// The part of SDialog that places the dialog and its controls.

#include <algorithm>

#include "core/layouts/layouts.h"
#include "graphics/display/display.h"
#include "ui/dialog.h"
#include "ui/skin/skin.h"

void SDialog::SetLayoutId(Layout layout) {
  layout_ = layout;
  // The origin stays, and a layout without a size on this screen type leaves the whole rectangle
  // as it was.
  if (const std::optional<Size> size = ui_.layouts.GetLayoutRect(layout)) {
    rect_ = Rect::At(rect_.Origin(), *size);
  }
}

void SDialog::CenterIn(const Rect& area) {
  // A dialog of 200 by 100 in an area of 640 by 480 at the origin lands at 220, 190. One larger
  // than the area gets a negative offset.
  SetPos({area.x + (area.width - rect_.width) / 2, area.y + (area.height - rect_.height) / 2});
}

void SDialog::CenterOnScreen() { CenterIn(ui_.display.Bounds()); }

void SDialog::CenterInView() { CenterIn(ui_.ViewRect()); }

void SDialog::KeepOnScreen() {
  const Rect screen = ui_.display.Bounds();
  // Shrinking comes first, so that the upper bounds given to std::clamp below cannot fall under 0.
  // On a screen 640 wide, a dialog 200 wide at x 500 moves to 440.
  rect_.width = std::min(rect_.width, screen.width);
  rect_.height = std::min(rect_.height, screen.height);
  rect_.x = std::clamp(rect_.x, 0, screen.width - rect_.width);
  rect_.y = std::clamp(rect_.y, 0, screen.height - rect_.height);
}

void SDialog::SetBackgroundBitmap(PictureId picture) {
  backgroundPicture_ = ui_.skin.Picture(picture);
  drawsBackground_ = true;
}

void SDialog::SetBackgroundColor(Colour colour) {
  backgroundColour_ = colour;
  drawsBackground_ = true;
}

void SDialog::BeginLayout(Layout layout, Placement placement) {
  // This drops the bindings too, so On has to be called after the layout has begun.
  RemoveAllCtrls();
  // The size has to be known before centring, and the position before any control is placed,
  // because controls take their screen position from the dialog's origin at that moment and do not
  // follow a later move.
  SetLayoutId(layout);
  switch (placement) {
    case Placement::TopLeft: SetPos({}); break;
    case Placement::CentreOfScreen: CenterOnScreen(); break;
    case Placement::CentreOfView: CenterInView(); break;
  }
  ResetTimer();
}

void SDialog::BeginFramedLayout(Layout layout, Placement placement) {
  BeginLayout(layout, placement);
  SetBackgroundBitmap(kStoneBackground);
  // Being the first control, the frame is painted beneath the later ones and is offered events
  // last.
  AddFrame(kOuterFrameId, kOuterFrame);
}

std::optional<Rect> SDialog::LayoutRectOf(int id) const {
  const SLayoutItem* item = ui_.layouts.GetLayout(layout_, id);
  if (!item) return std::nullopt;
  return item->rect.Moved(rect_.Origin());
}

void SDialog::PlaceCtrl(SCtrl& ctrl, int id) {
  ctrl.Attach(*this);
  // SetLayout leaves the id alone when there is no item, so this gives an absent control its id as
  // well.
  ctrl.SetId(id);
  ctrl.SetLayout(ui_.layouts.GetLayout(layout_, id));
  if (ctrl.IsValid()) {
    AddCtrl(ctrl);
  } else {
    absentIds_.push_back(id);
  }
}

void SDialog::PlaceCtrlAt(SCtrl& ctrl, int id, const Rect& rect) {
  ctrl.Attach(*this);
  // Only clears the flags left from earlier use; AddCtrl then sets those that make the control
  // usable. The rectangle is taken as screen coordinates, without adding the dialog's origin.
  ctrl.SetLayout(nullptr);
  ctrl.SetId(id);
  ctrl.SetRect(rect);
  AddCtrl(ctrl);
}

STextCtrl& SDialog::AddLabel(int id, std::string_view text, const TextStyle& style) {
  return Add<STextCtrl>(id).Setup(text, style);
}

STextCtrl& SDialog::AddTitle(std::string_view text, const TextStyle& style) {
  return AddLabel(kTitleId, text, style);
}

SBorderCtrl& SDialog::AddFrame(int id, FrameId frame, FrameSides sides) {
  return Add<SBorderCtrl>(id).SetStyle(frame, sides);
}

SBorderCtrl& SDialog::AddBox(int id, FrameId frame, FrameSides sides) {
  return AddFrame(id, frame, sides).SetFill(kBlack);
}

SFillBmpCtrl& SDialog::AddPanel(int id, PanelId panel, Transparency transparency) {
  return Add<SFillBmpCtrl>(id).SetFramePictures(panel, transparency);
}

SButtonCtrl& SDialog::AddButton(int id, ButtonId pictures, Key shortcut) {
  return Add<SButtonCtrl>(id).SetupPicture(pictures, shortcut);
}

SButtonCtrl& SDialog::AddAnswerButton(int id, ButtonId pictures, Key shortcut) {
  // The binding takes the command before OnCommand could see it.
  On(id, Click::Confirm, [this, id] { return Answer(id); });
  return AddButton(id, pictures, shortcut);
}

void SDialog::AddOkCancel(Key okShortcut, Key cancelShortcut) {
  AddAnswerButton(kOkId, kOkButton, okShortcut);
  AddAnswerButton(kCancelId, kCancelButton, cancelShortcut);
}
