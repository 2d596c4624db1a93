/*
 * Adds an upright picture to the scene, whole or cut in two at the first ceiling. Both ways go
 * through AddBetween, which picks the rows of the picture that belong to the heights asked for.
 */
#include "graphics/renderer/builders/upright.h"

#include <algorithm>

SPolygon* Upright::AddTo(Scene& scene, Layer layer) const {
  return AddBetween(scene, top, bottom, layer);
}

std::array<SPolygon*, 2> Upright::AddAcrossStoreys(Scene& scene) const {
  return {AddBetween(scene, std::min(top, kFirstCeiling), bottom, Layer::LowerStorey),
          AddBetween(scene, top, std::max(bottom, kFirstCeiling), Layer::UpperStorey)};
}

int Upright::FarDepth(const Scene& scene) const {
  // Depth does not depend on height, so any height would do.
  return std::max(scene.Corner(square, line.left, 0).z, scene.Corner(square, line.right, 0).z);
}

SPolygon* Upright::AddBetween(Scene& scene, int upper, int lower, Layer layer) const {
  // This drops the piece of a storey that the picture does not reach, and keeps a picture of no
  // height from dividing by zero below.
  if (upper <= lower) return nullptr;
  const auto corner = [&](Point point, int u, int height) {
    // With top 413 and bottom 13, a cut at 213 falls on half the rows in both pieces, so they meet
    // without a jump.
    const auto down = static_cast<int>(int64_t{top - height} * texels.height / (top - bottom));
    return scene.Corner(square, point, height, {u, texels.y + down});
  };
  return scene.AddPolygon(
      {corner(line.left, texels.x, upper), corner(line.right, texels.Right(), upper),
       corner(line.right, texels.Right(), lower), corner(line.left, texels.x, lower)},
      material, scene.Cell(square, storey).light, layer);
}
