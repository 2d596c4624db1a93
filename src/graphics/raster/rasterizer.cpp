/*
 * Draws convex polygons, flat or textured, into the target surface. Draw turns the kind into a
 * raster method, ScanPolygon cuts the polygon into spans, and each span is sampled into `texels_`,
 * shaded and then stored. RasterLinear has a shorter way for a single picture at full light or
 * with a shaded palette, which draws straight to the target. The line buffers and shaded palettes
 * are members reused from span to span, so one Rasterizer cannot serve two threads at once.
 */
#include "graphics/raster/rasterizer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Pixels are blended in 32 levels. Along an edge a shade is stepped with three more bits than the
// vertices give it, which makes 32 of its units one level.
constexpr int kFullLevel = 32;
constexpr int kShadeGain = 8;
constexpr int kShadePerLevel = kFullShade * kShadeGain / kFullLevel;

// Lines are shaded in whole batches, so that the loop needs no tail.
constexpr int kBatch = 8;
static_assert(Rasterizer::kLongestSpan % kBatch == 0);

// A negative shade counts as a full one.
int ShadeLevel(int64_t shade) {
  // At 32 units a level, a shade of 500 gives level 15, and 1024 or more gives the full 32.
  return shade < 0 ? kFullLevel
                   : static_cast<int>(std::min<int64_t>(shade / kShadePerLevel, kFullLevel));
}

// The same for a shade stepped times `depth`, which is positive. Most spans are at full light,
// which needs no division.
int ShadeLevel(int64_t shade, int64_t depth) {
  // Compares against the product instead of dividing: the shade still carries the factor `depth`,
  // so the limit is multiplied by it as well.
  if (shade >= int64_t{kFullLevel} * kShadePerLevel * depth) return kFullLevel;
  return ShadeLevel(shade / depth);
}

// Takes each channel `level` 32nds of the way from the blend colour, rounded down. Every step fits
// into 16 bits, which is what lets the compiler work on eight pixels at once.
class Fader {
 public:
  // The blend colour's part is the same for every pixel of a level, so it is multiplied once here.
  // The level must lie in 0 to 32: at 0 the result is the blend colour, at 32 the colour itself.
  Fader(Rgb565 blend, int level)
      : level_(level),
        red_(RedField(blend) * (kFullLevel - level)),
        green_(GreenField(blend) * (kFullLevel - level)),
        blue_(BlueField(blend) * (kFullLevel - level)) {}

  Rgb565 operator()(Rgb565 colour) const {
    return PackFields(Mix(RedField(colour), red_), Mix(GreenField(colour), green_),
                      Mix(BlueField(colour), blue_));
  }

 private:
  uint16_t Mix(uint16_t field, uint16_t share) const {
    // Red 31 faded toward 0 at level 16 gives 496 / 32, rounded down to 15. The two weights add up
    // to 32, so the sum is at most 63 x 32 = 2016.
    return static_cast<uint16_t>(field * level_ + share) / kFullLevel;
  }

  uint16_t level_;
  uint16_t red_;
  uint16_t green_;
  uint16_t blue_;
};

EdgeValues NoValues(const Vertex& /*here*/, const Vertex& /*there*/) { return {}; }

// A depth of 1 lets spans without perspective carry the same values as the others.
EdgeValues AffineEnd(const Vertex& here, const Vertex& /*there*/) {
  return {1, here.u, here.v, int64_t{kShadeGain} * here.shade};
}

// With each end weighted by the other's depth, a stepped value over the stepped depth is the true
// value in perspective, and no reciprocal is needed.
EdgeValues PerspectiveEnd(const Vertex& here, const Vertex& there) {
  // An edge from u = 0 at z = 1 to u = 160 at z = 3 starts with depth 3 and u 0 and ends with
  // depth 1 and u 160. Halfway they are 2 and 80, so u is 40, not the 80 of a straight average.
  // The scale differs from edge to edge, so values from the two sides of a span can be compared
  // only after each is divided by its own depth.
  const int64_t depth = there.z;
  return {depth, here.u * depth, here.v * depth, kShadeGain * depth * here.shade};
}

// Divides by the vertex's own z, so both sides of a span share one scale and FitParabolas can
// interpolate between them before dividing. The shade is not divided and is read without a depth.
// No vertex may have a z of 0.
EdgeValues ReciprocalEnd(const Vertex& here, const Vertex& /*there*/) {
  constexpr int64_t kDepthScale = 1 << 25;
  constexpr int64_t kTexelScale = 1 << 18;
  return {kDepthScale / here.z, here.u * kTexelScale / here.z, here.v * kTexelScale / here.z,
          int64_t{kShadeGain} * here.shade};
}

using Coordinate = int64_t EdgeValues::*;

// One texture coordinate along a span, kept inside a picture `size` texels long.
template <bool kVaries, bool kPerspective>
class RampMaker {
 public:
  RampMaker(Coordinate coordinate, int size) : coordinate_(coordinate), size_(size) {}

  // Kept inside the span's code, which then works out what the ramps of u and v share once.
  [[gnu::always_inline]] TexelRamp operator()(const SSpan& span) const {
    const int64_t start = At(span.start);
    const int64_t distance = span.end.exact - span.start.exact;
    // Covers a coordinate that stays the same along the span, whose end value may not have been
    // stepped, and keeps the division below from meeting a distance of 0.
    if (!kVaries || distance <= 0) return {Clamp(start * kRampPerSubtexel), 0};

    // Both differences are in 28.4, so their quotient is texels for each pixel: 160 units of u
    // over a distance of 320 make half a texel a pixel.
    const int64_t step = (At(span.end) - start) * kRampPerTexel / distance;
    // The exact start seldom falls on a pixel centre, so the ramp moves on to the first centre.
    // After clipping at the edge of the target this also skips the hidden pixels.
    const int64_t first =
        start * kRampPerSubtexel + (step * (PixelCentre(span.start.pixel) - span.start.exact) >> 4);
    const int steps = span.Length() - 1;
    // A single pixel needs no step, and the last line would divide by zero.
    if (steps == 0) return {Clamp(first), 0};
    const int64_t last = first + step * steps;
    // A ramp is straight, so with both ends inside the picture everything between them is inside
    // as well.
    if (Clamp(first) == first && Clamp(last) == last) {
      return {static_cast<int>(first), static_cast<int>(step)};
    }
    // Mirrored pictures start on their far edge, and rounding can overstep by a hair.
    return {Clamp(first), (Clamp(last) - Clamp(first)) / steps};
  }

 private:
  static constexpr int kRampPerTexel = 1 << TexelRamp::kFractionBits;
  static constexpr int kRampPerSubtexel = kRampPerTexel / kSubpixels;

  int64_t At(const SpanEnd& end) const {
    const int64_t value = end.values.*coordinate_;
    if (!kPerspective) return value;
    // Divides at the ends of the span only; between them the coordinate runs straight.
    return std::clamp<int64_t>(value / end.values.depth, 0, size_ * kSubpixels - 1);
  }

  int Clamp(int64_t value) const {
    return static_cast<int>(std::clamp<int64_t>(value, 0, size_ * kRampPerTexel - 1));
  }

  Coordinate coordinate_;
  int size_;
};

// The parabolas of u and v through their true values at the first pixel, the middle and the last
// pixel of a span whose edges were stepped by ReciprocalEnd. Both divide by the same three depths.
std::pair<TexelParabola, TexelParabola> FitParabolas(const SSpan& span, int width, int height) {
  const EdgeValues& start = span.start.values;
  const EdgeValues& end = span.end.values;
  const int64_t distance = span.end.exact - span.start.exact;
  const auto gradient = [&](Coordinate of) {
    return distance == 0 ? 0 : (end.*of - start.*of) * kSubpixels / distance;
  };
  // How far the outermost pixel centres lie inside the exact ends of the span, in 28.4. The
  // samples are moved inward by these amounts along the slopes.
  const int64_t lead = PixelCentre(span.start.pixel) - span.start.exact;
  const int64_t trail = span.end.exact - PixelCentre(span.end.pixel - 1);
  const int64_t depthSlope = gradient(&EdgeValues::depth);
  // Rounding and moving along the slope can bring a depth to 0 or below, which must not reach the
  // division.
  const auto positive = [](int64_t depth) { return std::max<int64_t>(depth, 1); };
  const int64_t firstDepth = positive(start.depth + (depthSlope * lead >> 4));
  const int64_t lastDepth = positive(end.depth - (depthSlope * trail >> 4));
  const int64_t middleDepth = positive((start.depth + end.depth) / 2);
  const int64_t length = span.Length();

  const auto fit = [&](Coordinate coordinate, int size) -> TexelParabola {
    const auto sample = [&](int64_t subtexels, int64_t depth) {
      constexpr int kQuotientBits = 5;
      // The scales of ReciprocalEnd leave the quotient with 5 fraction bits, so the sampled
      // positions are multiples of 1/32 texel before they are widened.
      const int64_t texels =
          subtexels * kSubpixels / depth * (1 << (TexelParabola::kFractionBits - kQuotientBits));
      return std::clamp<int64_t>(texels, 0, (int64_t{size} << TexelParabola::kFractionBits) - 1);
    };
    const int64_t slope = gradient(coordinate);
    const int64_t first = sample(start.*coordinate * kSubpixels + slope * lead, firstDepth);
    const int64_t last = sample(end.*coordinate * kSubpixels - slope * trail, lastDepth);
    const int64_t middle =
        sample((start.*coordinate + end.*coordinate) * kSubpixels / 2, middleDepth);
    // Solves for the parabola in steps, so that drawing needs additions only. The values 0, 3 and
    // 8 with a length of 2 give a change of 2 and a first step of 3; the next step is 5, which
    // leads from 3 to 8. ScanPolygon passes on no empty spans, so the length is at least 1.
    const int64_t stepChange = (first + last - 2 * middle) * 4 / (length * length);
    return {first, (stepChange >> 1) - (3 * first - 4 * middle + last) / length, stepChange};
  };
  return {fit(&EdgeValues::u, width), fit(&EdgeValues::v, height)};
}

// Asks for two opposite edges to be level, whichever pair it is, so that v can stay the same along
// each row.
bool IsScreenRectangle(std::span<const Vertex> p) {
  return p.size() == 4 && ((p[0].x != p[1].x && p[0].y == p[1].y && p[2].y == p[3].y) ||
                           (p[1].y == p[2].y && p[0].y == p[3].y));
}

}  // namespace

void Rasterizer::Draw(PolygonKind kind, std::span<const Vertex> vertices, const Texture& texture,
                      Rgb565 blend) {
  // Sampling must not be given an empty picture. A flat polygon does not read the texture.
  if (kind != PolygonKind::Flat && texture.base.IsEmpty()) return;
  if ((kind == PolygonKind::WallPicture || kind == PolygonKind::Panel) &&
      IsScreenRectangle(vertices)) {
    // From here on the sprite's method applies: rows instead of columns, no perspective, and
    // BlockZero in place of AnyZero.
    kind = PolygonKind::Sprite;
  }
  using enum ClearCodes;
  // Each method is a template argument, so its choices are settled at compile time and not for
  // every span. `variesU` and `variesV` name what changes along a span in the scan direction
  // chosen below: a wall's column runs along u.
  constexpr Method kFloor = {.perspective = true, .variesU = true, .variesV = true};
  constexpr Method kFloorAlongU = {.perspective = true, .variesU = true};
  constexpr Method kFloorAlongV = {.perspective = true, .variesV = true};
  constexpr Method kWall = {.perspective = true, .variesU = true};
  constexpr Method kPitWall = {.perspective = true, .variesU = true, .variesShade = true};
  constexpr Method kSprite = {.variesU = true, .clear = BlockZero};
  constexpr Method kBackdrop = {.variesU = true};
  constexpr Method kWallPicture = {.variesV = true, .clear = AnyZero};
  constexpr Method kPanel = {.perspective = true, .variesV = true, .clear = AnyZero};
  constexpr Method kRotated = {.variesU = true, .variesV = true, .clear = BlockZero};
  constexpr ScanBy kRows = ScanBy::Rows;
  constexpr ScanBy kColumns = ScanBy::Columns;
  switch (kind) {
    case PolygonKind::Flat: return RasterFlat(vertices, blend);
    case PolygonKind::Floor: return RasterLinear<kRows, kFloor>(vertices, texture, blend);
    case PolygonKind::FloorAlongU:
      return RasterLinear<kRows, kFloorAlongU>(vertices, texture, blend);
    case PolygonKind::FloorAlongV:
      return RasterLinear<kRows, kFloorAlongV>(vertices, texture, blend);
    case PolygonKind::Wall: return RasterLinear<kColumns, kWall>(vertices, texture, blend);
    case PolygonKind::PitWall: return RasterLinear<kColumns, kPitWall>(vertices, texture, blend);
    case PolygonKind::Roof: return RasterPolyQuadratic(vertices, texture.base, blend);
    case PolygonKind::Sprite: return RasterLinear<kRows, kSprite>(vertices, texture, blend);
    case PolygonKind::Backdrop: return RasterLinear<kRows, kBackdrop>(vertices, texture, blend);
    case PolygonKind::WallPicture:
      return RasterLinear<kColumns, kWallPicture>(vertices, texture, blend);
    case PolygonKind::Panel: return RasterLinear<kColumns, kPanel>(vertices, texture, blend);
    case PolygonKind::Rotated: return RasterLinear<kRows, kRotated>(vertices, texture, blend);
  }
}

void Rasterizer::RasterFlat(std::span<const Vertex> vertices, Rgb565 colour) {
  // A single colour needs only the outline, so the walkers step nothing but the position.
  constexpr EdgeUse kNothing = {.depth = false, .u = false, .v = false, .shade = false};
  const auto fillSpan = [&](const SSpan& span) {
    const auto [pixels, step] = SpanPixels<ScanBy::Rows>(span);
    const ptrdiff_t length = span.Length();
    if (step == 1) {
      std::fill_n(pixels, length, colour);  // a constant step lets the compiler fill many at once
    } else {
      for (ptrdiff_t i = 0; i < length; ++i) pixels[i * step] = colour;
    }
  };
  ScanPolygon<ScanBy::Rows, SpanUse{kNothing, kNothing}>(vertices, NoValues, target_.Height(),
                                                         target_.Width(), fillSpan);
}

void Rasterizer::RasterPolyQuadratic(std::span<const Vertex> vertices, const SPictureData& picture,
                                     Rgb565 blend) {
  const auto drawSpan = [&](const SSpan& span) {
    const auto [u, v] = FitParabolas(span, picture.Width(), picture.Height());
    SampleCurved(picture, u, v, std::span(texels_).first(span.Length()));
    // One level serves the whole span, taken at its start, which is why the end does not step its
    // shade.
    const int level = ShadeLevel(span.start.values.shade);
    Store<ScanBy::Rows>(span, Shade(span.Length(), level, blend), false);
  };
  ScanPolygon<ScanBy::Rows, SpanUse{{}, {.shade = false}}>(
      vertices, ReciprocalEnd, target_.Height(), target_.Width(), drawSpan);
}

template <ScanBy kScan, Rasterizer::Method kMethod>
void Rasterizer::RasterLinear(std::span<const Vertex> vertices, const Texture& layers,
                              Rgb565 blend) {
  constexpr bool kPerspective = kMethod.perspective;
  constexpr bool kSeeThrough = kMethod.clear != ClearCodes::None;
  const Texture texture = kSeeThrough ? layers : WithoutHidden(layers);
  const RampMaker<kMethod.variesU, kPerspective> u(&EdgeValues::u, texture.base.Width());
  const RampMaker<kMethod.variesV, kPerspective> v(&EdgeValues::v, texture.base.Height());
  // Only a lone picture with one level for each span can skip the line buffers; further layers, an
  // overlay or a changing shade need the texels gathered first.
  const bool onePicture = !kMethod.variesShade && texture.layers[0].picture.IsEmpty() &&
                          texture.layers[1].picture.IsEmpty() && texture.overlay.IsEmpty();
  // A see-through span tells what to leave out by the texels' own colours. The transparent colour
  // is white, the brightest: faded toward any other colour no colour becomes white, so a shaded
  // palette that keeps its white entries leaves out the same pixels.
  static_assert(kTransparentPixel == kWhitePixel);
  const bool shadesPalette = onePicture && texture.base.Format() == PictureFormat::Indexed &&
                             (!kSeeThrough || blend != kTransparentPixel);
  // Must run before any span is drawn, as ShadedPicture works from the palette and blend colour
  // kept here.
  if (shadesPalette) StartShading(texture.base, blend, kSeeThrough);
  constexpr bool kByRows = kScan == ScanBy::Rows;
  const TexelDrawer drawTexels(texture.base, kMethod.clear, kSeeThrough,
                               kByRows ? target_.StepX() : target_.StepY());
  const auto drawSpan = [&](const SSpan& span) {
    const EdgeValues& start = span.start.values;
    // With a varying shade the 0 goes unused: `onePicture` is then false, and ShadeAlong finds the
    // level of each pixel.
    const int level = kMethod.variesShade ? 0
                      : kPerspective      ? ShadeLevel(start.shade, start.depth)
                                          : ShadeLevel(start.shade);
    if (onePicture && (level == kFullLevel || shadesPalette)) {
      return drawTexels(level == kFullLevel ? texture.base : ShadedPicture(level), u(span), v(span),
                        SpanPixels<kScan>(span).first, span.Length());
    }
    // Store later reads `texels_` again to find transparent pixels, so sampling and storing must
    // stay paired within one span.
    SampleTexture(texture, kMethod.clear, u(span), v(span),
                  std::span(texels_).first(span.Length()));
    const Line& colours =
        kMethod.variesShade ? ShadeAlong(span, blend) : Shade(span.Length(), level, blend);
    Store<kScan>(span, colours, kSeeThrough);
  };
  // Without perspective the depth is 1 all over. A span's end gives only what varies along it.
  constexpr SpanUse kUse = {{.depth = kPerspective},
                            {.depth = kPerspective,
                             .u = kMethod.variesU,
                             .v = kMethod.variesV,
                             .shade = kMethod.variesShade}};
  ScanPolygon<kScan, kUse>(vertices, kPerspective ? PerspectiveEnd : AffineEnd,
                           kByRows ? target_.Height() : target_.Width(),
                           kByRows ? target_.Width() : target_.Height(), drawSpan);
}

// Prepares the shaded palettes for a picture and keeps those already made if palette, blend colour
// and transparency are the same. The palette is recognised by its address, so its colours must not
// change in place between calls.
void Rasterizer::StartShading(const SPictureData& picture, Rgb565 blend, bool seeThrough) {
  const bool samePalettes = !palettes_.picture.IsEmpty() &&
                            palettes_.picture.Palette() == picture.Palette() &&
                            palettes_.blend == blend && palettes_.keepsTransparent == seeThrough;
  // Set even when the palettes are kept, because pictures with different codes may share one
  // palette.
  palettes_.picture = picture;
  if (samePalettes) return;
  palettes_.blend = blend;
  palettes_.keepsTransparent = seeThrough;
  palettes_.made = {};
  std::memcpy(palettes_.own.data(), picture.Palette(), sizeof palettes_.own);
}

// Gives the picture with its palette faded to `level`, made on first use and kept for later spans.
// The level must be below 32; full light uses the picture's own palette. The result borrows from
// `palettes_`, so it is meant for use at once.
SPictureData Rasterizer::ShadedPicture(int level) {
  static_assert(kShadedLevels == kFullLevel);
  Palette& shaded = palettes_.levels[level];
  if (!std::exchange(palettes_.made[level], true)) {
    // Starts from the unshaded colours each time, so rounding does not build up from level to
    // level.
    std::ranges::transform(palettes_.own, shaded.begin(), Fader(palettes_.blend, level));
    if (palettes_.keepsTransparent) {
      // Transparent entries get their own colour back, or the drawer would take them for visible
      // ones.
      std::ranges::transform(palettes_.own, shaded, shaded.begin(), [](Rgb565 own, Rgb565 colour) {
        return own == kTransparentPixel ? own : colour;
      });
    }
  }
  return palettes_.picture.WithPalette(
      {reinterpret_cast<const uint8_t*>(shaded.data()), sizeof shaded});
}

// Returns `texels_` itself at full light, without a copy, and `shaded_` otherwise, so the result
// holds only until the next span.
const Rasterizer::Line& Rasterizer::Shade(int length, int level, Rgb565 blend) {
  if (level == kFullLevel) return texels_;
  const Fader fade(blend, level);
  // A length of 13 becomes 16. The longest span is a multiple of 8, so this stays within the line,
  // and Store ignores the extra pixels.
  const int padded = (length + kBatch - 1) / kBatch * kBatch;
  std::transform(texels_.begin(), texels_.begin() + padded, shaded_.begin(), fade);
  return shaded_;
}

const Rasterizer::Line& Rasterizer::ShadeAlong(const SSpan& span, Rgb565 blend) {
  const auto shadeAt = [](const SpanEnd& end) {
    // Each end is divided by its own depth, as PerspectiveEnd scales the sides differently. The
    // clamp keeps the levels within the 0 to 32 that Fader needs, so a negative shade counts as 0
    // here and not as full.
    return static_cast<int>(std::clamp<int64_t>(end.values.shade / end.values.depth, 0,
                                                int64_t{kFullLevel} * kShadePerLevel));
  };
  const int distance = std::max(static_cast<int>(span.end.exact - span.start.exact), 1);
  const int first = shadeAt(span.start);
  // Shade units for each pixel: a rise of 1024 over a distance of 512, which is 32 pixels, gives
  // 32, or one level a pixel.
  const int step = (shadeAt(span.end) - first) * kSubpixels / distance;
  for (int i = 0; i < span.Length(); ++i) {
    shaded_[i] = Fader(blend, (first + i * step) / kShadePerLevel)(texels_[i]);
  }
  return shaded_;
}

template <ScanBy kScan>
std::pair<Rgb565*, ptrdiff_t> Rasterizer::SpanPixels(const SSpan& span) const {
  if constexpr (kScan == ScanBy::Rows) {
    return {target_.At(span.start.pixel, span.line), target_.StepX()};
  } else {
    // When scanning by columns the line is the x and the pixel the y, and neighbours in the span
    // lie one StepY apart.
    return {target_.At(span.line, span.start.pixel), target_.StepY()};
  }
}

template <ScanBy kScan>
void Rasterizer::Store(const SSpan& span, const Line& colours, bool seeThrough) {
  const auto [first, pixelStep] = SpanPixels<kScan>(span);
  Rgb565* const pixels = first;
  const ptrdiff_t length = span.Length();
  const auto store = [&](ptrdiff_t step) {
    // Just one of the two loops runs; `seeThrough` does not change within a call.
    for (ptrdiff_t i = 0; !seeThrough && i < length; ++i) pixels[i * step] = colours[i];
    for (ptrdiff_t i = 0; seeThrough && i < length; ++i) {
      const Rgb565 below = pixels[i * step];
      const Rgb565 colour = colours[i];
      // Tests the texel before shading, since fading can change the transparent colour. A pixel
      // left out is written back with the colour it had.
      pixels[i * step] = texels_[i] == kTransparentPixel ? below : colour;
    }
  };
  if (pixelStep == 1) {
    store(1);  // a constant step lets the compiler store many pixels at once
  } else {
    store(pixelStep);
  }
}
