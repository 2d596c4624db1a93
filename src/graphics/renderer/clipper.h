#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "core/geometry/geometry.h"
#include "graphics/raster/vertex.h"

class Camera;

// The corners of the one polygon that is being built.
class Outline {
 public:
  Outline() = default;
  Outline(std::initializer_list<Vertex> vertices) {
    for (const Vertex& vertex : vertices) Add(vertex);
  }

  void Add(const Vertex& vertex) {
    if (count_ < vertices_.size()) vertices_[count_++] = vertex;
  }

  std::span<Vertex> Vertices() { return {vertices_.data(), count_}; }
  std::span<const Vertex> Vertices() const { return {vertices_.data(), count_}; }
  bool IsPolygon() const { return count_ >= 3; }

  // Once it is projected: whether it runs clockwise on the screen.
  bool IsFrontFacing() const;

 private:
  // A quad gains at most one corner from each of the six planes.
  std::array<Vertex, 10> vertices_;
  size_t count_ = 0;
};

// How texture coordinates are cut at the edges of the view.
enum class TextureMapping { Perspective, Affine };

// Cuts a camera-space outline to the near and far distances, projects it, and cuts it to the view.
// False if nothing is left.
[[nodiscard]] bool ClipPolygon(Outline& outline, const Camera& camera, TextureMapping mapping);

// Cuts an outline that is already projected to the view.
[[nodiscard]] bool ClipSprite(Outline& outline, const Camera& camera);
