#include "ui/controls/fill_color_ctrl.h"

#include "graphics/display/display.h"

void SFillColorCtrl::SetColor(Colour colour) {
  colour_ = colour;
  Invalidate();
}

// The pixel of slack on the left closes the gaps in a row of bars.
int SFillColorCtrl::HandlePen(const PenEvent& pen) {
  const Rect& rect = GetRect();
  return AnswerTouch(pen, {rect.x - 1, rect.y, rect.width + 1, rect.height});
}

void SFillColorCtrl::Draw() { Display().FillRect(GetRect(), colour_.ToRgb565()); }
