/*
 * Draws chosen sides of a skin frame with an optional inside colour; SetFill has to follow
 * SetStyle, which resets both the sides and the fill.
 */
#include "ui/controls/border_ctrl.h"

#include "graphics/display/display.h"
#include "ui/skin/skin.h"
#include "ui/ui_context.h"

SBorderCtrl& SBorderCtrl::SetStyle(FrameId frame, FrameSides sides) {
  pieces_ = Ui().skin.Frame(frame);
  sides_ = sides;
  fill_ = {};
  return *this;
}

SBorderCtrl& SBorderCtrl::SetFill(Colour colour) {
  sides_ |= kFillInside;
  fill_ = colour;
  return *this;
}

void SBorderCtrl::Draw() {
  DrawFrameEx(Display(), pieces_, Transparency::Opaque, GetRect(), sides_, fill_);
}
