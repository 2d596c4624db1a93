#pragma once

#include <variant>

#include "graphics/picture/picture_data.h"
#include "ui/ctrl.h"
#include "ui/skin/frames.h"
#include "ui/skin/picture_ids.h"

// A rectangle covered by a nine-piece panel or by a tiled picture.
class SFillBmpCtrl : public SCtrl {
 public:
  SFillBmpCtrl& SetFramePictures(PanelId panel, Transparency transparency = Transparency::Opaque);
  SFillBmpCtrl& SetTilePicture(PictureId tile, Transparency transparency = Transparency::Opaque);

  void Draw() override;

 private:
  std::variant<SPictureData, FramePieces> cover_;
  Transparency transparency_ = Transparency::Opaque;
};
