/*
 * Draws progress as two bars side by side that together cover the control. SetColours resets the
 * total to 1, so SetTotal has to come after it.
 */
#include "ui/controls/progress_ctrl.h"

#include <algorithm>

#include "graphics/display/display.h"

void SProgressCtrl::SetColours(Colour rest, Colour done) {
  restColour_ = rest;
  doneColour_ = done;
  SetTotal(1);
}

void SProgressCtrl::SetTotal(int steps) {
  total_ = steps;
  position_ = 0;
  Invalidate();
}

void SProgressCtrl::Step() {
  position_ = std::min(position_ + 1, total_);
  Invalidate();
}

void SProgressCtrl::Draw() {
  const Rect& rect = GetRect();
  // Step 1 of 4 in a width of 200 gives 50 pixels. A total of 0 or less shows nothing done.
  const int done = total_ > 0 ? position_ * rect.width / total_ : 0;
  Display().FillRect({rect.x, rect.y, done, rect.height}, doneColour_.ToRgb565());
  Display().FillRect({rect.x + done, rect.y, rect.width - done, rect.height},
                     restColour_.ToRgb565());
}
