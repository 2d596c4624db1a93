/*
 * Draws raw pixels if there are any, else the resource picture, else the skin's placeholder.
 * SetPicture and SetRawPicture each clear the other's source, so at most one is held. The frame
 * belongs to the resource picture and is not drawn with the other two.
 */
#include "ui/controls/pic_ctrl.h"

#include <algorithm>

#include "graphics/display/display.h"
#include "ui/skin/skin.h"
#include "ui/skin/standard_pictures.h"
#include "ui/ui_context.h"

SPicCtrl& SPicCtrl::SetPicture(const SResource* picture, Transparency transparency,
                               std::optional<Colour> fill) {
  // Draw prefers raw pixels, so the new picture would stay hidden if they were kept.
  image_ = {};
  picture_ = picture;
  transparency_ = transparency;
  fills_ = fill.has_value();
  // Without a fill this resets the colour to the default, so a background colour for raw pixels
  // has to be set after this call.
  background_ = fill.value_or(Colour{});
  // A null picture leads to the placeholder at the next draw, but does not ask for that draw.
  if (picture) Invalidate();
  return *this;
}

void SPicCtrl::SetRawPicture(const RawPicture& image) {
  image_ = image;
  picture_ = nullptr;
  Invalidate();
}

void SPicCtrl::SetFrame(FrameId frame, int margin) {
  frame_ = Ui().skin.Frame(frame);
  frameMargin_ = margin;
}

int SPicCtrl::HandlePen(const PenEvent& pen) {
  // Raw pixels answer over their own size, which can be smaller or larger than the control.
  return AnswerTouch(pen, picture_ ? GetRect() : image_.Bounds().Moved(GetRect().Origin()));
}

void SPicCtrl::Draw() {
  if (!image_.pixels.empty()) {
    DrawRaw();
  } else if (picture_) {
    DrawResource();
  } else {
    DrawPlaceholder();
  }
}

void SPicCtrl::FillBackground() { Display().FillRect(GetRect(), background_.ToRgb565()); }

void SPicCtrl::DrawRaw() {
  FillBackground();
  const Rect whole = image_.Bounds();
  const int width = std::min(whole.width, GetRect().width);
  const int height = std::min(whole.height, GetRect().height);
  // Pixels 100 wide in a control 60 wide are read from column (100 - 60) / 2 = 20 on. Smaller ones
  // lie at the top left, not in the middle.
  Display().DrawPictureRaw(image_, GetRect().Origin(),
                           {(whole.width - width) / 2, (whole.height - height) / 2, width, height});
}

void SPicCtrl::DrawResource() {
  const Rect& rect = GetRect();
  const SPictureData picture(picture_);
  const bool opaque = transparency_ == Transparency::Opaque;
  if (opaque && fills_) FillBackground();
  if (picture.GetSize() == rect.GetSize()) {
    DrawPicture(Display(), picture, transparency_, rect.Origin());
  } else if (opaque) {
    Display().DrawPictureVariant(picture, rect);
  } else {
    Display().DrawPictureStretchedTransparent(picture, rect);
  }
  if (frame_) {
    DrawFrameEx(Display(), *frame_, Transparency::SeeThrough, rect.Inset(-frameMargin_), kAllSides);
  }
}

void SPicCtrl::DrawPlaceholder() {
  const Rect& rect = GetRect();
  if (fills_) FillBackground();
  const SPictureData placeholder = Ui().skin.Picture(kPlaceholderPicture);
  Display().DrawPictureTransparent(placeholder,
                                   {rect.x + (rect.width - placeholder.Width()) / 2,
                                    rect.y + (rect.height - placeholder.Height()) / 2});
}
