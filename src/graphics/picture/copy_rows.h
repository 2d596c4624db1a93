#pragma once

#include "core/geometry/geometry.h"
#include "graphics/surface.h"

enum class Mirroring { None, LeftRight };

// The row loop of every unscaled copy. It clips once, to `sourceBounds` and to the target, and then
// calls `copyRow(pixels, step, sourceX, sourceY, width)` for each row of the target that `part`
// covers: `width` pixels from `pixels` on, `step` apart, show the source's row `sourceY` from
// column `sourceX` on (leftward when mirrored).
template <Mirroring kMirroring = Mirroring::None, typename CopyRow>
void ForEachRow(const SSurface& target, Point at, const Rect& part, const Rect& sourceBounds,
                CopyRow copyRow) {
  constexpr bool kMirrored = kMirroring == Mirroring::LeftRight;
  const Rect source = part.Intersection(sourceBounds);
  const Point corner =
      at + Point{kMirrored ? part.Right() - source.Right() : source.x - part.x, source.y - part.y};
  const Rect area = Rect::At(corner, source.GetSize()).Intersection(target.Bounds());
  if (area.IsEmpty()) return;

  const Point skipped = area.Origin() - corner;
  const size_t firstX = kMirrored ? source.Right() - 1 - skipped.x : source.x + skipped.x;
  const size_t width = area.width;
  const ptrdiff_t step = target.StepX();
  for (int row = 0; row < area.height; ++row) {
    const int sourceY = source.y + skipped.y + row;
    copyRow(target.At(area.x, area.y + row), step, firstX, static_cast<size_t>(sourceY), width);
  }
}

// As ForEachRow, calling `plot(pixel, sourceX, sourceY)` for each pixel.
template <Mirroring kMirroring = Mirroring::None, typename Plot>
void CopyRows(const SSurface& target, Point at, const Rect& part, const Rect& sourceBounds,
              Plot plot) {
  constexpr bool kMirrored = kMirroring == Mirroring::LeftRight;
  ForEachRow<kMirroring>(
      target, at, part, sourceBounds,
      [&](Rgb565* pixels, ptrdiff_t step, size_t firstX, size_t y, size_t width) {
        for (size_t i = 0; i < width; ++i) {
          plot(pixels[static_cast<ptrdiff_t>(i) * step], kMirrored ? firstX - i : firstX + i, y);
        }
      });
}
