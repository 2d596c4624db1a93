#pragma once

#include <array>

#include "core/geometry/geometry.h"
#include "graphics/renderer/camera.h"
#include "graphics/renderer/clipper.h"
#include "graphics/renderer/dimensions.h"
#include "graphics/renderer/polygon_list.h"
#include "graphics/renderer/texture_cache.h"
#include "graphics/view/view_grid.h"

enum class Storey { Lower, Upper };

constexpr int BaseOf(Storey storey) { return storey == Storey::Lower ? kGround : kFirstCeiling; }
constexpr Layer LayerOf(Storey storey) {
  return storey == Storey::Lower ? Layer::LowerStorey : Layer::UpperStorey;
}

// A line on the ground inside a square, from left to right for those who see its front.
struct Baseline {
  Point left;
  Point right;

  constexpr Baseline Reversed() const { return {right, left}; }
  // The point so far to the right of the left end. The line runs along an axis.
  constexpr Point At(int distance) const {
    const auto toward = [distance](int from, int to) {
      return from == to ? from : from < to ? from + distance : from - distance;
    };
    return {toward(left.x, right.x), toward(left.y, right.y)};
  }
};

struct SquareSide {
  Point step;     // to the square beyond it
  Baseline edge;  // as seen from inside
};

// In the order of SViewSides.
inline constexpr std::array<SquareSide, 4> kSquareSides = {{
    {{0, -1}, {{0, 0}, {kSquareSize, 0}}},
    {{1, 0}, {{kSquareSize, 0}, {kSquareSize, kSquareSize}}},
    {{0, 1}, {{kSquareSize, kSquareSize}, {0, kSquareSize}}},
    {{-1, 0}, {{0, kSquareSize}, {0, 0}}},
}};
inline constexpr size_t kNorthSide = 0;
inline constexpr size_t kWestSide = 3;

constexpr size_t OppositeSide(size_t side) { return (side + 2) % kSquareSides.size(); }

// The far corner of a picture, in texture coordinates.
inline Point TexelEnd(const SPictureData& picture) {
  return {picture.Width() * kSubpixels, picture.Height() * kSubpixels};
}

// What the builders of one frame share: the records to read, and the list to add polygons to.
class Scene {
 public:
  Scene(const SViewGrid& viewGrid, const Camera& viewCamera, TextureCache& textureCache,
        PolygonList& polygons)
      : grid(viewGrid), camera(viewCamera), textures(textureCache), polygons_(polygons) {}

  const SViewCell& Cell(Point square) const { return grid.Cell(square.x, square.y); }
  const SViewCell2& Cell(Point square, Storey storey) const {
    return storey == Storey::Lower ? Cell(square) : grid.Cell2(square.x, square.y);
  }
  // A square outside the window is open.
  bool IsBlock(Point square, Storey storey) const;
  bool HasBlocksNorthAndSouth(Point square, Storey storey) const;
  // How many squares it lies from the one that holds the eye.
  Point FromEye(Point square) const;

  SPictureData PictureOf(const ViewPart& part) {
    return textures.GetTexture(part.picture, part.palette);
  }

  // The camera-space vertex above `point` of `square`, in full light.
  Vertex Corner(Point square, Point point, int height, Point texel = {}) const;

  // Clips and adds a polygon of camera space. Null if none of it shows, if it faces away, or if
  // its picture is missing.
  SPolygon* AddPolygon(Outline outline, const Material& material, int light, Layer layer);
  // The same for one that is already projected.
  SPolygon* AddProjected(Outline outline, const Material& material, int light, Layer layer);
  // A projected polygon whose vertices bring their own shades.
  void AddBackdrop(Outline outline, const Material& material);

  const SViewGrid& grid;
  const Camera& camera;
  TextureCache& textures;

 private:
  SPolygon* ShadeAndAdd(Outline& outline, const Material& material, int light, Layer layer);

  PolygonList& polygons_;
};
