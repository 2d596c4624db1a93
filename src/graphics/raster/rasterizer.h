#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "graphics/raster/edge_walker.h"
#include "graphics/raster/texture.h"
#include "graphics/surface.h"

// How a polygon is scanned and textured.
enum class PolygonKind : uint8_t {
  Flat,         // the blend colour alone
  Floor,        // level, in perspective
  FloorAlongU,  // ... seen squarely along the picture's columns, so that a row shows one of its
                // rows
  FloorAlongV,  // ... or along its rows
  Wall,         // upright, in perspective; each row of the picture runs down the wall
  PitWall,      // ... with a shade that changes down the wall
  Roof,         // at any slope; perspective is approximated by a parabola
  Sprite,       // a see-through rectangle of the screen
  Backdrop,     // an opaque one
  WallPicture,  // upright and see-through, without perspective
  Panel,        // upright and see-through, in perspective
  Rotated,      // a see-through picture turned in the plane of the screen
};

// Fills convex polygons, one span at a time: it samples the span's texels into a line, shades the
// line, and stores it. Keeping the three apart keeps each loop small, and lets the compiler shade
// many pixels at once. A span of one picture, the most common kind, is drawn straight onto the
// target: at full light as it is, and in shade through its palette shaded toward the blend colour.
// Those shades last for as long as the palette, the blend colour and see-through or not stay the
// same; the white entries of a see-through picture's palette stay white.
class Rasterizer {
 public:
  // Nothing is drawn beyond this many pixels from the target's top-left corner.
  static constexpr int kLongestSpan = 680;

  // The pictures' palettes must stay as they are while it lives: it keeps them shaded.
  explicit Rasterizer(const SSurface& target)
      : target_(target.Part({0, 0, kLongestSpan, kLongestSpan})) {}

  // Draws nothing unless the vertices run clockwise on the screen. Shades fade toward `blend`.
  void Draw(PolygonKind kind, std::span<const Vertex> vertices, const Texture& texture,
            Rgb565 blend);

 private:
  // What sets the kinds apart whose texture coordinates are linear along a span.
  struct Method {
    bool perspective = false;
    bool variesU = false;
    bool variesV = false;
    bool variesShade = false;
    ClearCodes clear = ClearCodes::None;  // anything else makes it see-through
  };
  using Line = std::array<Rgb565, kLongestSpan>;
  using Palette = std::array<Rgb565, kPaletteColours>;
  static constexpr int kShadedLevels = 32;

  // The palette of a polygon's picture shaded toward its blend colour, for each level that one of
  // its spans has needed so far. A shaded span of a picture with a palette then costs no more
  // than one at full light. Polygons one after another often share a palette and a blend colour,
  // and then its shades too.
  struct ShadedPalettes {
    SPictureData picture;
    Rgb565 blend = 0;
    bool keepsTransparent = false;  // for a see-through picture
    std::array<bool, kShadedLevels> made{};
    Palette own;  // aligned, for shading many colours at once
    std::array<Palette, kShadedLevels> levels;
  };

  void RasterFlat(std::span<const Vertex> vertices, Rgb565 colour);
  void RasterPolyQuadratic(std::span<const Vertex> vertices, const SPictureData& picture,
                           Rgb565 blend);
  template <ScanBy kScan, Method kMethod>
  void RasterLinear(std::span<const Vertex> vertices, const Texture& layers, Rgb565 blend);

  // Forgets the shaded palettes of the polygon before, unless they were made from the same
  // palette, toward the same blend colour, and with the white entries kept or not as now. The
  // blend colour of a see-through polygon must not be white, the transparent colour.
  void StartShading(const SPictureData& picture, Rgb565 blend, bool seeThrough);
  // The picture in its colours at `level`, which is below the full one.
  SPictureData ShadedPicture(int level);
  const Line& Shade(int length, int level, Rgb565 blend);
  const Line& ShadeAlong(const SSpan& span, Rgb565 blend);
  // The first pixel of a span, and how far the address moves to the next one.
  template <ScanBy kScan>
  std::pair<Rgb565*, ptrdiff_t> SpanPixels(const SSpan& span) const;
  template <ScanBy kScan>
  void Store(const SSpan& span, const Line& colours, bool seeThrough);

  SSurface target_;
  Line texels_{};
  Line shaded_{};
  ShadedPalettes palettes_;
};
