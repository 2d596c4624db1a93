#pragma once

#include "graphics/colour.h"
#include "ui/ctrl.h"

// A rectangle of one colour. Given kPenEvents, it answers a touch with its id.
class SFillColorCtrl : public SCtrl {
 public:
  void SetColor(Colour colour);

  int HandlePen(const PenEvent& pen) override;
  void Draw() override;

 private:
  Colour colour_;
};
