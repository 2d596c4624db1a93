#pragma once

#include "graphics/picture/picture_data.h"
#include "ui/ctrl.h"
#include "ui/skin/frames.h"

struct PlayerPosition;

// A strip of the directions that slides past as the player turns. Its owner invalidates it.
class SCompassCtrl : public SCtrl {
 public:
  void Setup(const PlayerPosition& position);

  void Draw() override;

 private:
  // The directions are drawn whole, and their letters over them.
  void DrawStrip(const SPictureData& strip, Transparency transparency);

  const PlayerPosition* position_ = nullptr;
};
