#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "graphics/renderer/polygon_list.h"

// Finds the polygons that lie wholly behind walls, so that they need not be painted. It goes from
// the last painted to the first, and remembers for each column of the view the wall that covers it.
class VisibilityPass {
 public:
  // Sets `visible` of each polygon, which are in painting order.
  void UpdateVisibility(std::span<SPolygon* const> polygons);

 private:
  // A wall on the screen is a trapezoid with upright sides. All values are pixels.
  struct SOccluder {
    struct Side {
      int x = 0;  // of the right side: one past the last column
      int top = 0;
      int bottom = 0;
    };

    static SOccluder Of(std::span<const Vertex> wall);
    // Whether every column that it has reaches over these rows.
    bool Covers(int top, int bottom) const;
    bool StandsOn(const SOccluder& lower) const;

    Side left;
    Side right;
  };

  static constexpr int16_t kUncovered = -1;
  using Columns = std::array<int16_t, Rasterizer::kLongestSpan>;

  bool IsVisible(const SPolygon& polygon);
  bool TestVisible(const Columns& columns, const Rect& box) const;
  // The index of the wall as an occluder, if there is room for one more.
  int16_t Commit(const SOccluder& wall);
  int16_t MergeWithLower(const SOccluder& wall);
  static void Cover(Columns& columns, const Rect& box, int16_t occluder);

  Columns lower_;
  Columns upper_;
  std::array<SOccluder, 128> occluders_;
  size_t occluderCount_ = 0;
};
