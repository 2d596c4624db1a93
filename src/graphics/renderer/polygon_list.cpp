#include "graphics/renderer/polygon_list.h"

#include <algorithm>
#include <tuple>

namespace {

// Squares are visited from the north, so a full list may lose the nearest ones. This is room for
// the longest view with a dense wood on every square.
constexpr size_t kMostPolygons = 3000;
constexpr size_t kMostVertices = kMostPolygons * 9 / 2;

}  // namespace

PolygonList::PolygonList() {
  vertices_.reserve(kMostVertices);
  polygons_.reserve(kMostPolygons);
  order_.reserve(kMostPolygons);
}

void PolygonList::Clear() {
  vertices_.clear();
  polygons_.clear();
  order_.clear();
}

SPolygon* PolygonList::AddPolygon(std::span<const Vertex> vertices, const Material& material,
                                  Layer layer) {
  if (polygons_.size() == kMostPolygons || vertices_.size() + vertices.size() > kMostVertices) {
    return nullptr;
  }
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  const auto [nearest, farthest] = std::ranges::minmax(vertices, {}, &Vertex::z);
  polygons_.push_back(
      {material, std::span(vertices_).last(vertices.size()), layer, farthest.z, nearest.z});
  order_.push_back(&polygons_.back());
  return order_.back();
}

std::span<SPolygon* const> PolygonList::SortPolygons() {
  std::ranges::sort(order_, [](const SPolygon* a, const SPolygon* b) {
    return std::tie(a->layer, b->farDepth, b->nearDepth, a) <
           std::tie(b->layer, a->farDepth, a->nearDepth, b);
  });
  return order_;
}
