#pragma once

#include <optional>

#include "game/widgets/map_drawing.h"
#include "ui/ctrl.h"

class SWorldDb;

// The picture of a world's surface, with a pin where the player is and a frame around a chosen
// section. The pen drags it about, and each touch is answered with the control's id.
class SGameWorldMapCtrl : public SCtrl {
 public:
  SGameWorldMapCtrl() : SCtrl(kPenEvents) {}

  // Centres a picture that is smaller than the control. Nothing is selected.
  SGameWorldMapCtrl& SetWorld(const SWorldDb& world);
  // Cells count from 0, as in SWorldDb::GetMapCoords.
  void SetSelection(std::optional<Point> cell);
  // The cell under the last touch; nothing when that was beside the picture.
  std::optional<Point> TouchedCell() const { return touchedCell_; }

  int HandlePen(const PenEvent& pen) override;
  void Draw() override;

 private:
  Rect PictureRect() const;

  const SWorldDb* world_ = nullptr;
  SPictureData picture_;
  Point offset_;  // of the picture, from the control's corner
  std::optional<Point> selection_;
  std::optional<Point> touchedCell_;
  MapDrag drag_;
};
