// A picture record may claim any size, format and palette. Whatever it claims, every way of
// drawing it stays inside both the record and the screen.

#include <array>
#include <cstdint>
#include <span>

#include "graphics/picture/blit.h"
#include "graphics/picture/blit_scaled.h"
#include "graphics/picture/picture_data.h"

namespace {

constexpr Size kScreen{48, 40};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The last bytes, when there are enough, are a replacement palette.
  const std::span<const uint8_t> bytes(data, size);
  const size_t paletteBytes = size > 64 ? size / 8 * 2 : 0;
  const SPictureData picture(bytes.first(size - paletteBytes));
  const SPictureData recoloured = picture.WithPalette(bytes.last(paletteBytes));

  std::array<Rgb565, kScreen.width * kScreen.height> pixels{};
  const SSurface screen(pixels.data(), kScreen);
  for (const SPictureData& each : {picture, recoloured}) {
    const Rect whole = each.Bounds();
    for (const Point at : {Point{-7, -5}, Point{3, 2}, Point{40, 33}}) {
      BlitPicture(screen, at, each, whole);
      BlitPictureTransparent(screen, at, each, {2, 1, 30, 300});
      BlitPictureBlend(screen, at, each, whole);
      BlitPictureMirrored(screen, at, each, whole);
      BlitPictureMirroredTransparent(screen, at, each, whole);
    }
    BlitPictureTiled(screen, {-3, -3, 60, 50}, each);
    BlitPictureTiledTransparent(screen, {5, 5, 20, 20}, each);
    for (const Rect area : {Rect{-10, 4, 70, 30}, Rect{1, 1, 3, 2}, Rect{0, 0, 48, 40}}) {
      BlitPictureScaled(screen, area, each, whole);
      BlitPictureScaledSmooth(screen, area, each, {1, 1, whole.width, whole.height + 5});
    }
    BlitScaled0(screen, {-2, 0}, each);
    BlitScaled1(screen, {20, 20}, each);
    BlitScaled2(screen, {10, -3}, each);
    BlitPictureRotated(screen, {24, 20}, each, 37 << 16);
    if (!each.IsEmpty()) (void)each.ColourAt(each.Width() - 1, each.Height() - 1);
  }
  return 0;
}
