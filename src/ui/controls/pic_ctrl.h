#pragma once

#include <optional>

#include "graphics/colour.h"
#include "graphics/picture/picture_data.h"
#include "ui/ctrl.h"
#include "ui/skin/frames.h"
#include "ui/skin/picture_ids.h"

class SResource;

// Shows a picture, bare pixels, or else the placeholder. It answers a touch with its id.
class SPicCtrl : public SCtrl {
 public:
  SPicCtrl() : SCtrl(kPenEvents) {}

  // An opaque picture is stretched over the control; a see-through one shows only if it has the
  // control's size. `fill` goes behind an opaque picture and behind the placeholder.
  SPicCtrl& SetPicture(const SResource* picture, Transparency transparency = Transparency::Opaque,
                       std::optional<Colour> fill = std::nullopt);
  // Borrows the pixels. They lie on the background colour; of too many, the middle shows.
  void SetRawPicture(const RawPicture& image);
  void SetBackgroundColour(Colour colour) { background_ = colour; }
  // Around a picture, standing out by `margin` on every side.
  void SetFrame(FrameId frame, int margin);

  int HandlePen(const PenEvent& pen) override;
  void Draw() override;

 private:
  void DrawRaw();
  void DrawResource();
  void DrawPlaceholder();
  void FillBackground();

  const SResource* picture_ = nullptr;
  RawPicture image_;
  Transparency transparency_ = Transparency::Opaque;
  bool fills_ = false;
  Colour background_;
  std::optional<FramePieces> frame_;
  int frameMargin_ = 0;
};
