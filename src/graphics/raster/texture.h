#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "graphics/colour.h"
#include "graphics/picture/picture_data.h"

// One bit for each 2 x 2 texels of a floor, low bit first; a set bit shows the upper layer.
inline constexpr size_t kMaskRowBytes = 16;
inline constexpr size_t kMaskRows = 128;
inline constexpr size_t kMaskBytes = kMaskRowBytes * kMaskRows;

struct TextureLayer {
  SPictureData picture;           // empty for a layer that is not used
  const uint8_t* mask = nullptr;  // kMaskBytes; without one the layer covers everything
};

// What a polygon is painted with, from the bottom up. All pictures share the coordinates of `base`.
struct Texture {
  SPictureData base;
  std::array<TextureLayer, 2> layers;
  SPictureData overlay;  // its white shows what is below
};

// The same texture for an opaque polygon, without the pictures below a layer that has no mask and
// so covers them all. Such a layer as large as the base takes its place.
Texture WithoutHidden(const Texture& texture);

// Which texels of the base, besides the white ones, come out as kTransparentPixel.
enum class ClearCodes { None, BlockZero, AnyZero };

// A texture coordinate along a span, in 20.12 texels.
struct TexelRamp {
  static constexpr int kFractionBits = 12;

  int value = 0;
  int step = 0;
};

// The same along a parabola, in texels with 20 fraction bits.
struct TexelParabola {
  static constexpr int kFractionBits = 20;

  int64_t value = 0;
  int64_t step = 0;
  int64_t stepChange = 0;
};

// Fills `colours` with the texels along a span. The ramps must stay inside the base picture.
void SampleTexture(const Texture& texture, ClearCodes clear, TexelRamp u, TexelRamp v,
                   std::span<Rgb565> colours);

// Where a span is drawn: `length` pixels from `first` on, `step` apart.
struct SpanTarget {
  Rgb565* first = nullptr;
  ptrdiff_t step = 1;
  int length = 0;
};

// Draws the texels of a picture along a span straight onto its target: the span of one picture
// without mask or overlay, which is most of them. It gives what SampleTexture gives, stored as a
// see-through span is when `seeThrough` is set. Its loop is chosen once, when it is made: for the
// picture's format, the clear codes, see-through or not, and whether the pixels are next to each
// other. So a polygon makes one and draws all its spans with it. The picture it is made from gives
// only the format: every picture it is then given must be of that format, as the same picture in
// other colours is.
class TexelDrawer {
 public:
  TexelDrawer(const SPictureData& picture, ClearCodes clear, bool seeThrough, ptrdiff_t pixelStep);

  void operator()(const SPictureData& picture, TexelRamp u, TexelRamp v, Rgb565* first,
                  int length) const {
    draw_(picture, u, v, {first, pixelStep_, length});
  }

 private:
  using Draw = void (*)(const SPictureData& picture, TexelRamp u, TexelRamp v,
                        const SpanTarget& target);

  Draw draw_;
  ptrdiff_t pixelStep_;
};

// The parabolas may leave the picture: each texel is clamped to it.
void SampleCurved(const SPictureData& picture, TexelParabola u, TexelParabola v,
                  std::span<Rgb565> colours);
