#pragma once

#include <cstddef>

#include "core/geometry/geometry.h"
#include "graphics/colour.h"

// How a surface's rows lie in its buffer.
enum class SurfaceMode { Plain, RowsUpward, RowsDownward };

// A rectangle of pixels to draw on. It borrows its buffer, and is cheap to copy.
class SSurface {
 public:
  SSurface() = default;
  // `origin` is pixel (0, 0); `pitch` is the length of a row of the buffer, in pixels.
  SSurface(Rgb565* origin, Size size, int pitch, SurfaceMode mode = SurfaceMode::Plain)
      : origin_(origin), size_(size), stepY_(pitch) {
    if (mode == SurfaceMode::Plain) return;
    stepX_ = mode == SurfaceMode::RowsUpward ? -pitch : pitch;
    stepY_ = mode == SurfaceMode::RowsUpward ? 1 : -1;
  }
  SSurface(Rgb565* origin, Size size) : SSurface(origin, size, size.width) {}

  int Width() const { return size_.width; }
  int Height() const { return size_.height; }
  Rect Bounds() const { return Rect::At({}, size_); }

  // How far the address moves, in pixels, for one pixel to the right and one pixel down.
  ptrdiff_t StepX() const { return stepX_; }
  ptrdiff_t StepY() const { return stepY_; }

  // The start of a row span or of a column span. The pixel must lie inside the surface.
  Rgb565* At(int x, int y) const { return origin_ + x * stepX_ + y * stepY_; }

  // The part of `rect` that lies inside the surface, with its own corner as (0, 0).
  SSurface Part(const Rect& rect) const {
    const Rect inside = rect.Intersection(Bounds());
    if (inside.IsEmpty()) return {};
    SSurface part = *this;
    part.origin_ = At(inside.x, inside.y);
    part.size_ = inside.GetSize();
    return part;
  }

 private:
  Rgb565* origin_ = nullptr;
  Size size_;
  ptrdiff_t stepX_ = 1;
  ptrdiff_t stepY_ = 0;
};
