#pragma once

#include <optional>

#include "core/geometry/geometry.h"
#include "graphics/picture/picture_data.h"
#include "ui/pen_event.h"
#include "ui/skin/frames.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/picture_ids.h"

// What the automap and the world map share.

// The first of the automap's pictures: the blank paper.
inline constexpr PictureId kAutomapPictures{Pictures::kAutomap};

// Draws as much of the picture as lies inside `clip`.
void DrawPictureWithin(SDisplayCommon& display, const Rect& clip, const SPictureData& picture,
                       Point at, Transparency transparency);

// Follows a pen that drags a map about.
class MapDrag {
 public:
  bool IsRunning() const { return last_.has_value(); }
  // How far the pen has pulled since its last report. Leaving `area` ends the drag.
  Point Follow(const PenEvent& pen, const Rect& area);

 private:
  std::optional<Point> last_;
};
