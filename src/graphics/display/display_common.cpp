/*
 * Forwards each drawing call to a blit function on the current surface, choosing the source part,
 * the transparency and the palette on the way. The surface is the only state, and a derived class
 * can replace it between calls, after which all drawing goes to the new one. Calls that take a
 * palette first make a recoloured picture and then draw it like any other.
 */
#include "graphics/display/display_common.h"

#include "core/resources/resource.h"
#include "graphics/fixed_math.h"
#include "graphics/font/font.h"
#include "graphics/picture/blit.h"
#include "graphics/picture/blit_scaled.h"

namespace {

// The result is a separate value, so the caller's picture keeps its own colours. A null palette
// passes the picture through as it is.
SPictureData Recolour(const SPictureData& picture, const SResource* palette) {
  return palette ? picture.WithPalette(palette->Data()) : picture;
}

}  // namespace

void SDisplayCommon::Clear(Rgb565 colour) { FillRect(Bounds(), colour); }

void SDisplayCommon::FillRect(const Rect& rect, Rgb565 colour) {
  BlitFillRect(surface_, rect, colour);
}

// The four strips lie inside the rectangle and overlap at the corners, which does no harm with an
// opaque colour. With a width of 10 and a thickness of 2, the right strip starts 8 pixels from the
// left edge.
void SDisplayCommon::DrawFrameRect(const Rect& rect, int thickness, Rgb565 colour) {
  FillRect({rect.x, rect.y, rect.width, thickness}, colour);
  FillRect({rect.x, rect.y, thickness, rect.height}, colour);
  FillRect({rect.x, rect.Bottom() - thickness, rect.width, thickness}, colour);
  FillRect({rect.Right() - thickness, rect.y, thickness, rect.height}, colour);
}

void SDisplayCommon::DrawTextRun(const STextRun& run) { BlitTextRun(surface_, run); }

void SDisplayCommon::DrawPicture(const SPictureData& picture, Point at) {
  BlitPicture(surface_, at, picture, picture.Bounds());
}

void SDisplayCommon::DrawPictureTransparent(const SPictureData& picture, Point at) {
  BlitPictureTransparent(surface_, at, picture, picture.Bounds());
}

void SDisplayCommon::DrawPictureFrame(const SPictureData& picture, const SResource* palette,
                                      Point at) {
  DrawPicture(Recolour(picture, palette), at);
}

void SDisplayCommon::DrawPictureVariant2(const SPictureData& picture, Point at) {
  BlitPictureMirroredTransparent(surface_, at, picture, picture.Bounds());
}

void SDisplayCommon::DrawPictureRotated(const SPictureData& picture, Point centre, int degrees) {
  // Widened to 64 bits before the multiplication, so that a large angle cannot overflow before it
  // is wrapped.
  BlitPictureRotated(surface_, centre, picture, WrapDegrees(int64_t{degrees} * kFixedOne));
}

void SDisplayCommon::DrawPictureScaled(const SPictureData& picture, Point at, const Rect& part) {
  // Differs from DrawPicture only in the source rectangle, where that one passes the whole bounds.
  BlitPicture(surface_, at, picture, part);
}

void SDisplayCommon::DrawPictureScaledTransparent(const SPictureData& picture, Point at,
                                                  const Rect& part) {
  BlitPictureTransparent(surface_, at, picture, part);
}

void SDisplayCommon::DrawPictureFrameTransparent(const SPictureData& picture,
                                                 const SResource* palette, Point at,
                                                 const Rect& part) {
  BlitPictureTransparent(surface_, at, Recolour(picture, palette), part);
}

void SDisplayCommon::DrawPictureMode3(const SPictureData& picture, Point at, const Rect& part) {
  BlitPictureBlend(surface_, at, picture, part);
}

void SDisplayCommon::DrawPictureRaw(const RawPicture& picture, Point at, const Rect& part) {
  BlitPictureRaw(surface_, at, picture, part);
}

void SDisplayCommon::DrawPictureClipped(const Rect& area, const SPictureData& picture) {
  BlitPictureTiled(surface_, area, picture);
}

void SDisplayCommon::DrawPictureClippedTransparent(const Rect& area, const SPictureData& picture) {
  BlitPictureTiledTransparent(surface_, area, picture);
}

void SDisplayCommon::DrawPictureVariant(const SPictureData& picture, const Rect& area) {
  // The source is the whole picture and the target the whole area, so the proportions are not
  // kept.
  BlitPictureScaled(surface_, area, picture, picture.Bounds());
}

void SDisplayCommon::DrawPictureMode0(const SPictureData& picture, const SResource* palette,
                                      Point at) {
  // The three reducing modes differ only in the blit they call. They pass no source rectangle,
  // because the blit settles the part and the size itself. The recoloured temporary lives until
  // the blit returns.
  BlitScaled0(surface_, at, Recolour(picture, palette));
}

void SDisplayCommon::DrawPictureMode1(const SPictureData& picture, const SResource* palette,
                                      Point at) {
  BlitScaled1(surface_, at, Recolour(picture, palette));
}

void SDisplayCommon::DrawPictureMode2(const SPictureData& picture, const SResource* palette,
                                      Point at) {
  BlitScaled2(surface_, at, Recolour(picture, palette));
}
