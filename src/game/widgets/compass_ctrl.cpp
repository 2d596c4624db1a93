/*
 * Draws a compass as a window onto a strip of directions that closes on itself. The player's angle
 * is read afresh at each drawing through the pointer that Setup stores, so the position must
 * outlive the control. The strip comes first, the end caps next and the letters last, so that the
 * letters pass over the caps.
 */
#include "game/widgets/compass_ctrl.h"

#include <algorithm>

#include "game/motion/player_position.h"
#include "graphics/display/display.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/skin.h"
#include "ui/ui_context.h"

namespace {

constexpr PictureId kStrip{Pictures::kCompassStrip};
constexpr PictureId kLetters{Pictures::kCompassLetters};
constexpr PictureId kLeftCap{Pictures::kCompassLeftCap};
constexpr PictureId kRightCap = kLeftCap + 1;

constexpr int kDegreesPerPixel = 3;
constexpr int kNorthColumn = 10;

// The small screens leave out the pictures' first and last rows.
Rect ShownRows(const UiContext& ui, const SPictureData& picture) {
  const int cut = ui.IsSmallScreen() ? 1 : 0;
  return {0, cut, picture.Width(), picture.Height() - 2 * cut};
}

}  // namespace

void SCompassCtrl::Setup(const PlayerPosition& position) {
  position_ = &position;
  Invalidate();
}

void SCompassCtrl::Draw() {
  if (!position_) return;
  Skin& skin = Ui().skin;
  const Rect& rect = GetRect();
  const SPictureData leftCap = skin.Picture(kLeftCap);
  const SPictureData rightCap = skin.Picture(kRightCap);

  DrawStrip(skin.Picture(kStrip), Transparency::Opaque);
  Display().DrawPictureMode3(leftCap, rect.Origin(), ShownRows(Ui(), leftCap));
  Display().DrawPictureMode3(rightCap, {rect.Right() - rightCap.Width(), rect.y},
                             ShownRows(Ui(), rightCap));
  DrawStrip(skin.Picture(kLetters), Transparency::SeeThrough);
}

void SCompassCtrl::DrawStrip(const SPictureData& strip, Transparency transparency) {
  // An empty picture would make the remainder below divide by zero.
  if (strip.IsEmpty()) return;
  const Rect& rect = GetRect();
  // The strip runs against the angle, so the angle is turned round before it is scaled to columns.
  const int heading = (kFullTurn - position_->angle) % kFullTurn / kDegreesPerPixel;
  // Puts the heading in the middle of the control. At angle 0 in a control 40 wide this is 0 + 10
  // - 20 = -10, which on a strip 120 wide becomes column 110.
  const int start = (heading + kNorthColumn - rect.width / 2) % strip.Width();

  Rect part = ShownRows(Ui(), strip);
  part.x = start < 0 ? start + strip.Width() : start;
  // Goes on from column 0 whenever the strip runs out: from column 110 of 120 the first part is 10
  // wide and the second fills the other 30.
  for (int x = rect.x; x < rect.Right(); x += part.width, part.x = 0) {
    part.width = std::min(strip.Width() - part.x, rect.Right() - x);
    if (transparency == Transparency::Opaque) {
      Display().DrawPictureScaled(strip, {x, rect.y}, part);
    } else {
      Display().DrawPictureScaledTransparent(strip, {x, rect.y}, part);
    }
  }
}
