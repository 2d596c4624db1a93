#pragma once

#include "graphics/colour.h"
#include "ui/ctrl.h"
#include "ui/skin/frames.h"
#include "ui/skin/picture_ids.h"

// Chosen sides of a frame, with the inside left alone or filled with a colour.
class SBorderCtrl : public SCtrl {
 public:
  // Without a fill, unless `sides` has kFillInside, which fills with black.
  SBorderCtrl& SetStyle(FrameId frame, FrameSides sides = kAllSides);
  SBorderCtrl& SetFill(Colour colour);

  void Draw() override;

 private:
  FramePieces pieces_;
  FrameSides sides_ = kNoSides;
  Colour fill_;
};
