#pragma once

#include <array>

#include "core/geometry/geometry.h"

// The squares that a triangle on the map touches, as one run of columns for each row.
class SquareWalk {
 public:
  // The corners are in map units. Rows beyond kMostRows are left out.
  explicit SquareWalk(const std::array<Point, 3>& triangle);

  // From north to south, and from west to east.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (int row = 0; row < kMostRows; ++row) {
      for (int x = runs_[row].first; x <= runs_[row].last; ++x) visit(Point{x, firstRow_ + row});
    }
  }

 private:
  static constexpr int kMostRows = 64;

  struct Run {
    int first = 1;
    int last = 0;
  };

  void AddEdge(Point upper, Point lower);
  void Touch(int column, int row);

  int firstRow_;
  std::array<Run, kMostRows> runs_;
};
