#include "graphics/picture/blit.h"

#include <algorithm>

#include "graphics/picture/copy_rows.h"
#include "graphics/picture/texels.h"

namespace {

enum class PixelOperation { Copy, SeeThrough, Blend };

template <PixelOperation kOperation, Mirroring kMirroring = Mirroring::None>
void Blit(const SSurface& target, Point at, const SPictureData& picture, const Rect& part) {
  WithTexels(picture, [&](auto texels) {
    const auto plot = [texels](Rgb565& pixel, size_t x, size_t y) {
      if constexpr (kOperation == PixelOperation::Copy) {
        pixel = texels.At(x, y);
      } else if constexpr (kOperation == PixelOperation::Blend) {
        pixel = AveragePixels(texels.At(x, y), pixel);
      } else if (const Rgb565 colour = texels.SeeThroughAt(x, y); colour != kTransparentPixel) {
        pixel = colour;
      }
    };
    CopyRows<kMirroring>(target, at, part, picture.Bounds(), plot);
  });
}

template <PixelOperation kOperation>
void Tile(const SSurface& target, const Rect& area, const SPictureData& picture) {
  if (picture.IsEmpty()) return;
  for (int y = area.y; y < area.Bottom(); y += picture.Height()) {
    for (int x = area.x; x < area.Right(); x += picture.Width()) {
      Blit<kOperation>(target, {x, y}, picture, {0, 0, area.Right() - x, area.Bottom() - y});
    }
  }
}

}  // namespace

void BlitFillRect(const SSurface& target, const Rect& area, Rgb565 colour) {
  CopyRows(target, area.Origin(), area, area,
           [colour](Rgb565& pixel, size_t /*x*/, size_t /*y*/) { pixel = colour; });
}

void BlitPicture(const SSurface& target, Point at, const SPictureData& picture, const Rect& part) {
  Blit<PixelOperation::Copy>(target, at, picture, part);
}

void BlitPictureTransparent(const SSurface& target, Point at, const SPictureData& picture,
                            const Rect& part) {
  Blit<PixelOperation::SeeThrough>(target, at, picture, part);
}

void BlitPictureBlend(const SSurface& target, Point at, const SPictureData& picture,
                      const Rect& part) {
  Blit<PixelOperation::Blend>(target, at, picture, part);
}

void BlitPictureMirrored(const SSurface& target, Point at, const SPictureData& picture,
                         const Rect& part) {
  Blit<PixelOperation::Copy, Mirroring::LeftRight>(target, at, picture, part);
}

void BlitPictureMirroredTransparent(const SSurface& target, Point at, const SPictureData& picture,
                                    const Rect& part) {
  Blit<PixelOperation::SeeThrough, Mirroring::LeftRight>(target, at, picture, part);
}

void BlitPictureRaw(const SSurface& target, Point at, const RawPicture& picture, const Rect& part) {
  CopyRows(target, at, part, picture.Bounds(),
           [picture](Rgb565& pixel, size_t x, size_t y) { pixel = picture.At(x, y); });
}

void BlitPictureTiled(const SSurface& target, const Rect& area, const SPictureData& picture) {
  Tile<PixelOperation::Copy>(target, area, picture);
}

void BlitPictureTiledTransparent(const SSurface& target, const Rect& area,
                                 const SPictureData& picture) {
  Tile<PixelOperation::SeeThrough>(target, area, picture);
}
