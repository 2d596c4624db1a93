#pragma once

#include <array>

#include "core/geometry/geometry.h"
#include "graphics/renderer/builders/scene.h"

// A see-through picture that stands upright on a line of a square, and is seen from one side only.
struct Upright {
  Point square;
  Baseline line;
  int top = 0;
  int bottom = 0;
  Material material;
  Storey storey = Storey::Lower;  // whose light falls on it
  Rect texels = Rect::At({}, {TexelEnd(material.picture).x, TexelEnd(material.picture).y});

  // Null if none of it shows.
  SPolygon* AddTo(Scene& scene, Layer layer) const;
  // The piece below the first ceiling and the piece above it, each in its storey's layer.
  std::array<SPolygon*, 2> AddAcrossStoreys(Scene& scene) const;

  // The depth of its farther end.
  int FarDepth(const Scene& scene) const;

 private:
  SPolygon* AddBetween(Scene& scene, int upper, int lower, Layer layer) const;
};
