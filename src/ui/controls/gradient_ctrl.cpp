/*
 * Draws a colour scale as one-pixel columns and puts a marker over it. Draw paints the outline
 * first, then the two halves of the band, then the marker, so that the marker ends up on top.
 * Setting the scale or the value does not invalidate the control.
 */
#include "ui/controls/gradient_ctrl.h"

#include "graphics/display/display.h"
#include "ui/controls/colour_blend.h"

namespace {

constexpr int kOutlineInset = 2;
constexpr int kBandInset = 3;
constexpr int kMarkerWidth = 4;

}  // namespace

void SGradientCtrl::Draw() {
  if (!scale_) return;
  const Rect& rect = GetRect();
  const Rect outline = rect.Inset(kOutlineInset);
  const int half = outline.width / 2;
  Display().DrawFrameRect(outline, 1, kBlackPixel);
  DrawBand(outline.x, half, scale_->low.colour, scale_->middle.colour);
  DrawBand(outline.x + half, half, scale_->middle.colour, scale_->high.colour);

  const int x = MarkerX(*scale_);
  const Rgb565 colour = scale_->marker.ToRgb565();
  Display().FillRect({x, rect.y, kMarkerWidth, 1}, colour);
  Display().FillRect(Rect{x, rect.y, kMarkerWidth, rect.height}.Inset(1), colour);
  Display().FillRect({x, rect.Bottom() - 2, kMarkerWidth, 1}, colour);
}

void SGradientCtrl::DrawBand(int left, int width, Colour from, Colour to) {
  const Rect band = GetRect().Inset(kBandInset);
  for (int i = 0; i < width; ++i) {
    Display().FillRect({left + i, band.y, 1, band.height},
                       BlendColours(from, to, i, width).ToRgb565());
  }
}

int SGradientCtrl::MarkerX(const Scale& scale) const {
  const Rect& rect = GetRect();
  // Values at or beyond the ends put the marker flush with the control's edge. Past these two
  // tests value_ lies strictly between low and high, so neither divisor below can be 0.
  if (value_ <= scale.low.value) return rect.x;
  if (value_ >= scale.high.value) return rect.Right() - kMarkerWidth;
  const int centre = rect.Centre().x - kMarkerWidth / 2;
  const int reach = rect.width / 2 - kBandInset;
  const int middle = scale.middle.value;
  if (value_ < middle) return centre - reach * value_ / (scale.low.value - middle);
  // With a middle of 0, a high of 100 and a width of 106, reach is 53 - 3 = 50, and a value of 25
  // moves the marker 50 * 25 / 100 = 12 pixels right.
  if (value_ > middle) return centre + reach * value_ / (scale.high.value - middle);
  return centre;
}
