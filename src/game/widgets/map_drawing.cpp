/*
 * Clips a picture to a rectangle before drawing it, and turns a pen's successive positions into
 * the distances a map must move.
 */
#include "game/widgets/map_drawing.h"

#include "graphics/display/display_common.h"

void DrawPictureWithin(SDisplayCommon& display, const Rect& clip, const SPictureData& picture,
                       Point at, Transparency transparency) {
  const Rect shown = Rect::At(at, picture.GetSize()).Intersection(clip);
  if (shown.IsEmpty()) return;
  // In the picture's own coordinates: drawn at x = -10 with a clip from 0, the part starts at 10.
  const Rect part = Rect::At(shown.Origin() - at, shown.GetSize());
  if (transparency == Transparency::Opaque) {
    display.DrawPictureScaled(picture, shown.Origin(), part);
  } else {
    display.DrawPictureScaledTransparent(picture, shown.Origin(), part);
  }
}

Point MapDrag::Follow(const PenEvent& pen, const Rect& area) {
  if (!pen.down || !area.Contains(pen.at)) {
    last_.reset();
    return {};
  }
  // Without an earlier position the pull is zero, so a drag starts without a jump.
  const Point pull = pen.at - last_.value_or(pen.at);
  // A drag starts with a touch; a pen that slides in while already down does not start one.
  if (last_ || pen.IsTouch()) last_ = pen.at;
  return pull;
}
