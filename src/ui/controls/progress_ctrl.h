#pragma once

#include "graphics/colour.h"
#include "ui/ctrl.h"

// A bar that fills from the left, step by step.
class SProgressCtrl : public SCtrl {
 public:
  // Starts again, with one step to go.
  void SetColours(Colour rest, Colour done);
  void SetTotal(int steps);
  // Steps beyond the total leave the bar full.
  void Step();

  void Draw() override;

 private:
  Colour restColour_;
  Colour doneColour_;
  int total_ = 1;
  int position_ = 0;
};
