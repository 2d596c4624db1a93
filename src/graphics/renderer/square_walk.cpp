#include "graphics/renderer/square_walk.h"

#include <algorithm>

#include "graphics/raster/edge_step.h"
#include "graphics/renderer/dimensions.h"

SquareWalk::SquareWalk(const std::array<Point, 3>& triangle)
    : firstRow_(std::ranges::min(triangle, {}, &Point::y).y >> kSquareBits) {
  Point previous = triangle.back();
  for (const Point corner : triangle) {
    Touch(corner.x >> kSquareBits, corner.y >> kSquareBits);
    if (previous.y < corner.y) AddEdge(previous, corner);
    if (corner.y < previous.y) AddEdge(corner, previous);
    previous = corner;
  }
}

// Where an edge crosses the line between two rows, it touches a square of each.
void SquareWalk::AddEdge(Point upper, Point lower) {
  int row = (upper.y >> kSquareBits) + 1;
  SEdgeStep x(upper.x, lower.x, upper.y, lower.y, row * kSquareSize, kSquareSize);
  for (; row * kSquareSize <= lower.y; ++row, x.Next()) {
    // The stepper rounds toward the start, which is upward on a falling edge.
    const bool roundedUp = !x.IsIncreasing() && !x.IsExact();
    const auto column = static_cast<int>((x.Value() - (roundedUp ? 1 : 0)) >> kSquareBits);
    Touch(column, row - 1);
    Touch(column, row);
  }
}

void SquareWalk::Touch(int column, int row) {
  if (row - firstRow_ >= kMostRows) return;
  Run& run = runs_[row - firstRow_];
  run = run.first > run.last ? Run{column, column}
                             : Run{std::min(run.first, column), std::max(run.last, column)};
}
