#pragma once

#include "graphics/colour.h"
#include "graphics/picture/picture_data.h"
#include "ui/ctrl.h"

// The gauge of the hit points or the spell points: a bar between two caps. It stands upright if
// the control is narrower than it is high, and lies flat otherwise.
class SHPSPCtrl : public SCtrl {
 public:
  enum class Kind { SpellPoints, HitPoints };

  // The gauge starts full.
  SHPSPCtrl& SetValues(Kind kind, Colour background = {});
  // 0 percent counts as 1.
  void BarLength(int percent);

  void Draw() override;

 private:
  bool IsUpright() const { return GetRect().width < GetRect().height; }
  int Span() const;

  SPictureData farCap_;
  SPictureData middle_;
  SPictureData baseCap_;
  Colour background_;
  int length_ = 0;
};
