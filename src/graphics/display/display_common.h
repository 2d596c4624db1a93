#pragma once

#include "core/geometry/geometry.h"
#include "graphics/colour.h"
#include "graphics/picture/picture_data.h"
#include "graphics/surface.h"

class SResource;
struct STextRun;

// The 2D drawing of the display, on any surface. Everything is clipped to the surface and to its
// picture. A picture is given as an SResource, a pointer to one, or an SPictureData; a null or
// unlocked `palette` means the picture's own colours.
class SDisplayCommon {
 public:
  explicit SDisplayCommon(const SSurface& surface) : surface_(surface) {}

  int Width() const { return surface_.Width(); }
  int Height() const { return surface_.Height(); }
  Rect Bounds() const { return surface_.Bounds(); }
  const SSurface& Surface() const { return surface_; }

  void Clear(Rgb565 colour);
  void FillRect(const Rect& rect, Rgb565 colour);
  void DrawFrameRect(const Rect& rect, int thickness, Rgb565 colour);
  void DrawTextRun(const STextRun& run);

  // The whole picture, at its own size.
  void DrawPicture(const SPictureData& picture, Point at);
  void DrawPictureTransparent(const SPictureData& picture, Point at);
  void DrawPictureFrame(const SPictureData& picture, const SResource* palette, Point at);
  // Mirrored and transparent.
  void DrawPictureVariant2(const SPictureData& picture, Point at);
  // Transparent, turned counter-clockwise about its centre.
  void DrawPictureRotated(const SPictureData& picture, Point centre, int degrees);

  // A part of the picture, at its own size: in spite of their names, these do not scale.
  void DrawPictureScaled(const SPictureData& picture, Point at, const Rect& part);
  void DrawPictureScaledTransparent(const SPictureData& picture, Point at, const Rect& part);
  void DrawPictureFrameTransparent(const SPictureData& picture, const SResource* palette, Point at,
                                   const Rect& part);
  // Half and half with what is underneath.
  void DrawPictureMode3(const SPictureData& picture, Point at, const Rect& part);
  void DrawPictureRaw(const RawPicture& picture, Point at, const Rect& part);

  // Tiles the picture over `area`, from its top-left corner.
  void DrawPictureClipped(const Rect& area, const SPictureData& picture);
  void DrawPictureClippedTransparent(const Rect& area, const SPictureData& picture);

  // Stretches the picture over `area`; opaque.
  void DrawPictureVariant(const SPictureData& picture, const Rect& area);
  // Draws nothing: a transparent picture has to be as large as its control.
  void DrawPictureStretchedTransparent(const SPictureData& /*picture*/, const Rect& /*area*/) {}

  // The top-left 50 x 50 pixels, reduced to 20, 30 and 40 pixels; opaque.
  void DrawPictureMode0(const SPictureData& picture, const SResource* palette, Point at);
  void DrawPictureMode1(const SPictureData& picture, const SResource* palette, Point at);
  void DrawPictureMode2(const SPictureData& picture, const SResource* palette, Point at);

 protected:
  void SetSurface(const SSurface& surface) { surface_ = surface; }

 private:
  SSurface surface_;
};
