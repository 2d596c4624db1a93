/*
 * Fits a dialog into the view's bottom right corner by its own size, and turns a touch outside it
 * into its closing command.
 */
#include "game/dialogs/corner_dialog.h"

void CornerDialog::BeginInCorner(Layout layout, int margin) {
  BeginLayout(layout);
  SetNoBackground();
  const Rect room = Ui().ViewRect().Inset(margin);
  // With a right edge of 630 after the margin and a width of 200, x becomes 430.
  SetPos({room.Right() - GetRect().width, room.Bottom() - GetRect().height});
}

// The view is drawn over it in every frame.
void CornerDialog::Draw() {
  Invalidate();
  SDialog::Draw();
}

StateCode CornerDialog::HandlePen(const PenEvent& pen) {
  const bool beside = pen.IsTouch() && !GetRect().Contains(pen.at);
  return beside && !IgnorePen(pen) ? RunCommand(closeId_) : SDialog::HandlePen(pen);
}
