#pragma once

#include "graphics/renderer/builders/scene.h"

// The face of a wall or a pit. Each row of its picture runs down it, from the left to the right.
inline Outline WallOutline(const Scene& scene, Point square, Baseline line, int top, int bottom,
                           const SPictureData& picture) {
  const Point end = TexelEnd(picture);
  return {scene.Corner(square, line.left, top, {0, 0}),
          scene.Corner(square, line.right, top, {0, end.y}),
          scene.Corner(square, line.right, bottom, end),
          scene.Corner(square, line.left, bottom, {end.x, 0})};
}
