/*
 * Draws a gauge as a background, a far cap, a scaled middle and a base cap. SetValues picks the
 * pictures by the control's shape, and BarLength turns a percentage into pixels. Both work from
 * the rectangle as it is at the call, so it has to be set before them; a later resize leaves
 * length_ as it was.
 */
#include "ui/controls/hpsp_ctrl.h"

#include "graphics/display/display.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/skin.h"
#include "ui/ui_context.h"

namespace {

// Each run holds the far cap, the middle and the base cap for hit points, then for spell points.
constexpr PictureId kUprightGauges{Pictures::kUprightGauges};
constexpr PictureId kFlatGauges{Pictures::kFlatGauges};
constexpr int kPicturesPerGauge = 3;
constexpr int kFullPercent = 100;

}  // namespace

SHPSPCtrl& SHPSPCtrl::SetValues(Kind kind, Colour background) {
  // Upright spell points, for example, start at kUprightGauges + 3.
  const PictureId first = (IsUpright() ? kUprightGauges : kFlatGauges) +
                          (kind == Kind::HitPoints ? 0 : kPicturesPerGauge);
  farCap_ = Ui().skin.Picture(first);
  middle_ = Ui().skin.Picture(first + 1);
  baseCap_ = Ui().skin.Picture(first + 2);
  background_ = background;
  // Span subtracts the caps, so they have to be loaded first.
  length_ = Span();
  return *this;
}

int SHPSPCtrl::Span() const {
  return IsUpright() ? GetRect().height - farCap_.Height() - baseCap_.Height()
                     : GetRect().width - farCap_.Width() - baseCap_.Width();
}

void SHPSPCtrl::BarLength(int percent) {
  // A span of 150 gives 75 pixels at 50 percent and 150 * 1 / 100 = 1 at 0 percent. With a span
  // below 100, 0 percent rounds down to no length, and Draw then leaves out the caps as well.
  length_ = Span() * (percent == 0 ? 1 : percent) / kFullPercent;
  Invalidate();
}

void SHPSPCtrl::Draw() {
  const Rect& rect = GetRect();
  SDisplay& display = Display();
  display.FillRect(rect, background_.ToRgb565());
  if (length_ <= 0) return;
  if (IsUpright()) {
    const int base = rect.Bottom() - baseCap_.Height();
    display.DrawPicture(farCap_, {rect.x, base - length_ - farCap_.Height()});
    display.DrawPictureScaled(middle_, {rect.x, base - length_}, {0, 0, rect.width, length_});
    display.DrawPicture(baseCap_, {rect.x, base});
  } else {
    const int base = rect.x + baseCap_.Width();
    display.DrawPicture(farCap_, {base + length_, rect.y});
    display.DrawPictureScaled(middle_, {base, rect.y}, {0, 0, length_, rect.height});
    display.DrawPicture(baseCap_, rect.Origin());
  }
}
