/*
 * Small integer value types for laying out and clipping pixels, all usable in constant
 * expressions. Nothing here checks or corrects a size: a negative width or height can arise and
 * simply counts as empty.
 */
#pragma once

#include <algorithm>

// A place on the screen or in a picture, in pixels; y grows downward.
struct Point {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

// A rectangle of pixels. Right() and Bottom() lie just outside it.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  static constexpr Rect At(Point origin, Size size) {
    return {origin.x, origin.y, size.width, size.height};
  }
  static constexpr Rect FromEdges(int left, int top, int right, int bottom) {
    return {left, top, right - left, bottom - top};
  }

  constexpr int Right() const { return x + width; }
  constexpr int Bottom() const { return y + height; }
  constexpr Point Origin() const { return {x, y}; }
  // Halves round toward zero: x 10 and width 5 give 12.
  constexpr Point Centre() const { return {x + width / 2, y + height / 2}; }
  constexpr Size GetSize() const { return {width, height}; }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

  // The right and bottom edges are excluded, so rectangles side by side share no pixel: x 0 and
  // width 10 take in 9 but not 10.
  constexpr bool Contains(Point point) const {
    return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
  }
  constexpr Rect Moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
  // The margin comes off all four sides, so a width of 10 inset by 6 becomes -2, which is empty.
  constexpr Rect Inset(int margin) const {
    return {x + margin, y + margin, width - 2 * margin, height - 2 * margin};
  }
  // Empty when the two do not meet.
  constexpr Rect Intersection(const Rect& other) const {
    // Spans 0 to 10 and 20 to 30 give a left of 20 and a right of 10, so the width is -10.
    return FromEdges(std::max(x, other.x), std::max(y, other.y), std::min(Right(), other.Right()),
                     std::min(Bottom(), other.Bottom()));
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
