#pragma once

#include <optional>

#include "graphics/colour.h"
#include "ui/ctrl.h"

// A band that runs through three colours, with a marker at a value.
class SGradientCtrl : public SCtrl {
 public:
  struct Stop {
    Colour colour;
    int value = 0;
  };
  struct Scale {
    Stop low;
    Stop middle;  // the marker is right only for a middle value of 0
    Stop high;
    Colour marker;
  };

  // Nothing is drawn before this.
  void Set(const Scale& scale) { scale_ = scale; }
  void SetValue(int value) { value_ = value; }

  void Draw() override;

 private:
  void DrawBand(int left, int width, Colour from, Colour to);
  int MarkerX(const Scale& scale) const;

  std::optional<Scale> scale_;
  int value_ = 0;
};
