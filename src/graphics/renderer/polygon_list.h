#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "graphics/raster/rasterizer.h"
#include "graphics/view/view_records.h"

// The layers of a frame, in the order in which they are painted.
enum class Layer : uint8_t { Background, HighCeiling, Pit, Floor, UpperStorey, LowerStorey };

// What a polygon is painted with.
struct Material {
  PolygonKind kind = PolygonKind::Flat;
  SPictureData picture;
  std::array<ViewFloorLayer, 2> layers;
  uint16_t overlayPicture = 0;
  uint16_t overlayPalette = 0;
  bool glows = false;  // all that is not see-through is white
};

struct SPolygon {
  Material material;
  std::span<const Vertex> vertices;  // projected and inside the view
  Layer layer = Layer::Background;
  // Within a layer the greater far depth is painted first, then the greater near depth. Builders
  // adjust them to settle the order of things in one plane.
  int farDepth = 0;
  int nearDepth = 0;
  bool visible = true;
};

// The polygons of one frame. All its room is taken when it is made.
class PolygonList {
 public:
  PolygonList();

  void Clear();
  // Null, with nothing added, when the list is full.
  SPolygon* AddPolygon(std::span<const Vertex> vertices, const Material& material, Layer layer);

  // In painting order. Polygons that tie keep the order in which they were added.
  std::span<SPolygon* const> SortPolygons();

 private:
  // Painting order as two words, so that sorting compares numbers and does not reach into the
  // polygons: the layer and the far depth, then the near depth and the index of the polygon.
  struct SortKey {
    uint64_t major = 0;
    uint64_t minor = 0;

    size_t Index() const { return static_cast<uint32_t>(minor); }
    auto operator<=>(const SortKey&) const = default;
  };

  std::vector<Vertex> vertices_;
  std::vector<SPolygon> polygons_;
  std::vector<SortKey> keys_;
  std::vector<SPolygon*> order_;
};
