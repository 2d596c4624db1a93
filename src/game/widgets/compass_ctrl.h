#pragma once

#include "graphics/picture/picture_data.h"
#include "ui/ctrl.h"

struct PlayerPosition;

// A strip of the directions that slides past as the player turns. Its owner invalidates it.
class SCompassCtrl : public SCtrl {
 public:
  void Setup(const PlayerPosition& position);

  void Draw() override;

 private:
  void DrawStrip(const SPictureData& strip);

  const PlayerPosition* position_ = nullptr;
};
