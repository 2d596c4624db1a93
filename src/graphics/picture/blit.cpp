/*
 * Copies pictures, raw pixels and plain colours onto a surface at their own size. The public
 * functions choose an operation and a mirroring at compile time and pass them to Blit, which puts
 * a small per-pixel function into CopyRows; the row helpers do the clipping against picture and
 * target. Unmirrored see-through copies of indexed pictures with a white corner take a faster
 * route through BlitAroundWhite, which has to give the same pixels as the general one. Tiling is a
 * series of such copies.
 */
#include "graphics/picture/blit.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <type_traits>

#include "graphics/picture/copy_rows.h"
#include "graphics/picture/texels.h"

namespace {

enum class PixelOperation { Copy, SeeThrough, Blend };

// A code of the palette that stands for white: the top-left pixel's, if that is white, as it is
// in the pictures of hands and figures.
std::optional<uint8_t> WhiteCode(const SPictureData& picture) {
  // Reads a code without checking, so the picture must be indexed and not empty; Blit tests both
  // first. A corner of another colour only means that the slower general copy is used.
  const uint8_t corner = picture.Codes()[0];
  if (WordAt(picture.Palette(), corner) == kTransparentPixel) return corner;
  return std::nullopt;
}

// A see-through copy of a picture with a palette, most of which is white. Where eight codes in a
// row are all `white`, they are passed over at once.
void BlitAroundWhite(const SSurface& target, Point at, const SPictureData& picture,
                     const Rect& part, uint8_t white) {
  constexpr size_t kRun = sizeof(uint64_t);
  // The quotient has a 1 in each of its eight bytes, so the product repeats the code in all of
  // them: 0x1F becomes 0x1F1F1F1F1F1F1F1F.
  const uint64_t whiteRun = white * (~uint64_t{0} / 0xFF);
  const uint8_t* const palette = picture.Palette();
  const auto width = static_cast<size_t>(picture.Width());
  // `step` is a constant for the usual target, whose rows run left to right.
  const auto copyRow = [&](Rgb565* pixels, auto step, size_t firstX, size_t y, size_t length) {
    const uint8_t* const codes = picture.Codes() + y * width + firstX;
    const auto plot = [&](size_t from, size_t to) {
      for (size_t i = from; i < to; ++i) {
        const Rgb565 colour = WordAt(palette, codes[i]);
        // Still tested pixel by pixel, because a run that is not all `white` can contain that
        // code, or another one whose colour is white.
        if (colour != kTransparentPixel) pixels[static_cast<ptrdiff_t>(i) * step] = colour;
      }
    };
    // A row of 21 pixels is compared in runs up to 16, and the last five go through `plot` after
    // the loop. Comparing a full run there would read past the part being copied.
    const size_t runsEnd = length - length % kRun;
    size_t i = 0;
    for (; i < runsEnd; i += kRun) {
      uint64_t run = 0;
      // memcpy, as a row can start at an address that is not aligned for a 64-bit read.
      std::memcpy(&run, codes + i, kRun);
      if (run != whiteRun) plot(i, i + kRun);
    }
    plot(i, length);
  };
  ForEachRow(target, at, part, picture.Bounds(),
             [&](Rgb565* pixels, ptrdiff_t step, size_t firstX, size_t y, size_t length) {
               // Both branches do the same work; passing the 1 as a type lets the compiler build a
               // version of the loop without the multiplication.
               if (step == 1) {
                 copyRow(pixels, std::integral_constant<ptrdiff_t, 1>{}, firstX, y, length);
               } else {
                 copyRow(pixels, step, firstX, y, length);
               }
             });
}

template <PixelOperation kOperation, Mirroring kMirroring = Mirroring::None>
void Blit(const SSurface& target, Point at, const SPictureData& picture, const Rect& part) {
  if constexpr (kOperation == PixelOperation::SeeThrough && kMirroring == Mirroring::None) {
    // Emptiness is tested before WhiteCode looks at the first pixel.
    if (!picture.IsEmpty() && picture.Format() == PictureFormat::Indexed) {
      if (const auto white = WhiteCode(picture)) {
        return BlitAroundWhite(target, at, picture, part, *white);
      }
    }
  }
  // The lambda is compiled once for each kind of texels it is given, and the operation is settled
  // at compile time, so the inner loop does not choose between operations for every pixel.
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
  // A picture without a size would not move the loops below forward.
  if (picture.IsEmpty()) return;
  for (int y = area.y; y < area.Bottom(); y += picture.Height()) {
    for (int x = area.x; x < area.Right(); x += picture.Width()) {
      // The part is what remains of the area, and clipping cuts it to the picture. With an area
      // 100 wide and a picture 30 wide, copies start at 0, 30, 60 and 90, and the last one shows
      // only 10 columns.
      Blit<kOperation>(target, {x, y}, picture, {0, 0, area.Right() - x, area.Bottom() - y});
    }
  }
}

}  // namespace

void BlitFillRect(const SSurface& target, const Rect& area, Rgb565 colour) {
  // The area serves as both the part and the bounds of the source, so only the target's edges can
  // clip the fill.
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
  // Raw pixels are written as they are: there is no palette to look up, and white is copied like
  // any other colour.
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
