#include "graphics/raster/texture.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "graphics/picture/texels.h"

namespace {

// A pair of values in one word, `high` above `low`, so that one add steps both. The low half of
// a sum of pairs is the sum of their `low` values as long as that lies in 0 .. 2^32 - 1, and the
// high half is then the sum of their `high` values, modulo 2^32.
uint64_t Paired(int64_t low, int64_t high) {
  return (static_cast<uint64_t>(high) << 32) + static_cast<uint64_t>(low);
}

// Calls `visit(i, x, y)` for the `length` texels along the ramps. Most spans keep to one row or
// one column of their picture, and a loop of their own lets the compiler take that coordinate out
// of it.
template <typename Visit>
void Walk(TexelRamp u, TexelRamp v, size_t length, Visit visit) {
  const auto along = [&](size_t stepU, size_t stepV) {
    size_t x = u.value;
    size_t y = v.value;
    for (size_t i = 0; i < length; ++i) {
      visit(i, x >> TexelRamp::kFractionBits, y >> TexelRamp::kFractionBits);
      x += stepU;
      y += stepV;
    }
  };
  if (v.step == 0) {
    along(u.step, 0);
  } else if (u.step == 0) {
    along(0, v.step);
  } else {
    // Both coordinates in one word, so that one add steps them both.
    uint64_t both = Paired(u.value, v.value);
    const uint64_t step = Paired(u.step, v.step);
    for (size_t i = 0; i < length; ++i) {
      visit(i, static_cast<uint32_t>(both) >> TexelRamp::kFractionBits,
            both >> (32 + TexelRamp::kFractionBits));
      both += step;
    }
  }
}

// As Walk, with `visit(colour, x, y)` for each of `colours`.
template <typename Visit>
void Walk(TexelRamp u, TexelRamp v, std::span<Rgb565> colours, Visit visit) {
  Walk(u, v, colours.size(), [&](size_t i, size_t x, size_t y) { visit(colours[i], x, y); });
}

bool CutsOut(ClearCodes clear, bool inBlocks) {
  return clear == ClearCodes::AnyZero || (clear == ClearCodes::BlockZero && inBlocks);
}

void SampleBase(const SPictureData& base, ClearCodes clear, TexelRamp u, TexelRamp v,
                std::span<Rgb565> colours) {
  WithTexels(base, [&](auto texels) {
    if (CutsOut(clear, texels.kInBlocks)) {
      Walk(u, v, colours,
           [texels](Rgb565& colour, size_t x, size_t y) { colour = texels.CutOutAt(x, y); });
    } else {
      Walk(u, v, colours,
           [texels](Rgb565& colour, size_t x, size_t y) { colour = texels.At(x, y); });
    }
  });
}

// Calls `cover(colour, x, y, texelAt)` along the ramps, which stay inside a picture of `base`
// size. An upper picture may be smaller than that, and `texelAt()` then clamps to it.
template <typename Cover>
void CoverWith(const SPictureData& picture, Size base, TexelRamp u, TexelRamp v,
               std::span<Rgb565> colours, Cover cover) {
  WithTexels(picture, [&](auto texels) {
    if (picture.Width() >= base.width && picture.Height() >= base.height) {
      Walk(u, v, colours, [=](Rgb565& colour, size_t x, size_t y) {
        cover(colour, x, y, [&] { return texels.At(x, y); });
      });
      return;
    }
    const size_t lastX = picture.Width() - 1;
    const size_t lastY = picture.Height() - 1;
    Walk(u, v, colours, [=](Rgb565& colour, size_t x, size_t y) {
      cover(colour, x, y, [&] { return texels.At(std::min(x, lastX), std::min(y, lastY)); });
    });
  });
}

bool IsMaskSet(const uint8_t* mask, size_t x, size_t y) {
  const size_t column = x / 2 % (kMaskRowBytes * 8);
  return (mask[y / 2 % kMaskRows * kMaskRowBytes + column / 8] >> column % 8 & 1) != 0;
}

// Whether the parabola's first `count` texels all lie in 0 .. length - 1. Its steps change one
// way, so it turns back at most once, at the first step that no longer goes the way the first
// one does; its ends and that turn are its extremes.
bool StaysInside(const TexelParabola& parabola, size_t count, int length) {
  constexpr int64_t kLargest = int64_t{1} << 32;
  const int64_t value = parabola.value;
  const int64_t step = parabola.step;
  const int64_t stepChange = parabola.stepChange;
  if (count == 0) return true;
  if (count > kLargest || std::abs(step) >= kLargest || std::abs(stepChange) >= kLargest) {
    return false;
  }
  const int64_t limit = int64_t{length} << TexelParabola::kFractionBits;
  const auto inside = [&](int64_t i) {
    const int64_t at = value + i * step + stepChange * (i * (i - 1) / 2);
    return at >= 0 && at < limit;
  };
  const auto last = static_cast<int64_t>(count) - 1;
  if (!inside(0) || !inside(last)) return false;
  // Most parabolas keep going one way up to their last step.
  const int64_t lastStep = step + (last - 1) * stepChange;
  if (last < 2 || (step >= 0) == (lastStep >= 0)) return true;
  return inside((std::abs(step) + std::abs(stepChange) - 1) / std::abs(stepChange));
}

// Calls `use` with `flag` as a compile-time constant.
template <typename Use>
auto WithFlag(bool flag, Use use) {
  return flag ? use(std::true_type{}) : use(std::false_type{});
}

// One picture's texels along a span, stored straight onto the target. Where the pixels are next to
// each other, as along a row of a plain surface, a constant step saves the loop an add.
template <typename Texels, bool kCutsOut, bool kSeeThrough, bool kUnitStep>
void DrawSpan(const SPictureData& picture, TexelRamp u, TexelRamp v, const SpanTarget& target) {
  const Texels texels(picture);
  Rgb565* const first = target.first;
  const ptrdiff_t step = kUnitStep ? 1 : target.step;
  Walk(u, v, target.length, [=](size_t i, size_t x, size_t y) {
    const Rgb565 texel = kCutsOut ? texels.CutOutAt(x, y) : texels.At(x, y);
    if (!kSeeThrough || texel != kTransparentPixel) first[static_cast<ptrdiff_t>(i) * step] = texel;
  });
}

// The DrawSpan for the picture's format and the rest of what the spans of a polygon share.
auto ChooseDrawSpan(const SPictureData& picture, ClearCodes clear, bool seeThrough, bool unitStep) {
  return WithTexels(picture, [&](auto texels) {
    using Texels = decltype(texels);
    return WithFlag(CutsOut(clear, Texels::kInBlocks), [&](auto cutsOut) {
      return WithFlag(seeThrough, [&](auto isSeeThrough) {
        return WithFlag(unitStep, [&](auto isUnitStep) {
          return &DrawSpan<Texels, cutsOut, isSeeThrough, isUnitStep>;
        });
      });
    });
  });
}

}  // namespace

Texture WithoutHidden(const Texture& texture) {
  const auto covers = [&](const TextureLayer& layer) {
    return !layer.picture.IsEmpty() && !layer.mask &&
           layer.picture.GetSize() == texture.base.GetSize();
  };
  const auto& [lower, upper] = texture.layers;
  if (covers(upper)) return {upper.picture, {}, texture.overlay};
  if (covers(lower)) return {lower.picture, {upper, {}}, texture.overlay};
  return texture;
}

void SampleTexture(const Texture& texture, ClearCodes clear, TexelRamp u, TexelRamp v,
                   std::span<Rgb565> colours) {
  SampleBase(texture.base, clear, u, v, colours);
  const auto& [lower, upper] = texture.layers;
  // A span of one picture comes here only in shade: where its shade varies along it, where it has
  // no palette to shade, or where a see-through one fades toward white. Nothing covers it.
  if (lower.picture.IsEmpty() && upper.picture.IsEmpty() && texture.overlay.IsEmpty()) return;
  const Size base = texture.base.GetSize();
  for (const TextureLayer& layer : texture.layers) {
    if (layer.picture.IsEmpty()) continue;
    if (!layer.mask) {
      CoverWith(
          layer.picture, base, u, v, colours,
          [](Rgb565& colour, size_t /*x*/, size_t /*y*/, auto texelAt) { colour = texelAt(); });
      continue;
    }
    CoverWith(layer.picture, base, u, v, colours,
              [mask = layer.mask](Rgb565& colour, size_t x, size_t y, auto texelAt) {
                if (IsMaskSet(mask, x, y)) colour = texelAt();
              });
  }
  if (texture.overlay.IsEmpty()) return;
  CoverWith(texture.overlay, base, u, v, colours,
            [](Rgb565& colour, size_t /*x*/, size_t /*y*/, auto texelAt) {
              if (const Rgb565 texel = texelAt(); texel != kTransparentPixel) colour = texel;
            });
}

TexelDrawer::TexelDrawer(const SPictureData& picture, ClearCodes clear, bool seeThrough,
                         ptrdiff_t pixelStep)
    : draw_(ChooseDrawSpan(picture, clear, seeThrough, pixelStep == 1)), pixelStep_(pixelStep) {}

void SampleCurved(const SPictureData& picture, TexelParabola u, TexelParabola v,
                  std::span<Rgb565> colours) {
  constexpr int kShift = TexelParabola::kFractionBits;
  const Size size = picture.GetSize();
  // Inside a picture of up to 4096 texels a side both values fit 32 bits, and two adds step the
  // pair of parabolas.
  constexpr int kLargestPaired = 1 << (32 - kShift);
  if (size.width <= kLargestPaired && size.height <= kLargestPaired &&
      StaysInside(u, colours.size(), size.width) && StaysInside(v, colours.size(), size.height)) {
    uint64_t value = Paired(u.value, v.value);
    uint64_t step = Paired(u.step, v.step);
    const uint64_t stepChange = Paired(u.stepChange, v.stepChange);
    WithTexels(picture, [&](auto texels) {
      for (Rgb565& colour : colours) {
        colour = texels.At(static_cast<uint32_t>(value) >> kShift, value >> (32 + kShift));
        value += step;
        step += stepChange;
      }
    });
    return;
  }
  const auto next = [](TexelParabola& parabola, int length) {
    const int64_t texel = parabola.value >> kShift;
    parabola.value += parabola.step;
    parabola.step += parabola.stepChange;
    return static_cast<size_t>(std::clamp<int64_t>(texel, 0, length - 1));
  };
  WithTexels(picture, [&](auto texels) {
    for (Rgb565& colour : colours) {
      colour = texels.At(next(u, size.width), next(v, size.height));
    }
  });
}
