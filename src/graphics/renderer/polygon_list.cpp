#include "graphics/renderer/polygon_list.h"

#include <algorithm>
#include <cstdint>

namespace {

// Squares are visited from the north, so a full list may lose the nearest ones. This is room for
// the longest view with a dense wood on every square.
constexpr size_t kMostPolygons = 3000;
constexpr size_t kMostVertices = kMostPolygons * 9 / 2;

// A key under which the greater depth comes first: flipping the sign bit orders ints as unsigned
// numbers, and the complement turns that order round.
uint64_t Descending(int depth) { return ~(static_cast<uint32_t>(depth) ^ 0x80000000u); }

// A polygon's index takes the low half of its key's second word.
static_assert(kMostPolygons <= UINT32_MAX);

}  // namespace

PolygonList::PolygonList() {
  vertices_.reserve(kMostVertices);
  polygons_.reserve(kMostPolygons);
  keys_.reserve(kMostPolygons);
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
  keys_.clear();
  for (size_t i = 0; i < polygons_.size(); ++i) {
    const SPolygon& polygon = polygons_[i];
    keys_.push_back(
        {uint64_t{static_cast<uint8_t>(polygon.layer)} << 32 | Descending(polygon.farDepth),
         Descending(polygon.nearDepth) << 32 | i});
  }
  std::ranges::sort(keys_);
  for (size_t i = 0; i < keys_.size(); ++i) order_[i] = &polygons_[keys_[i].Index()];
  return order_;
}
