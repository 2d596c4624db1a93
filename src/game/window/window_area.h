/*
 * Walks blocks of squares that are cut to the window on construction, so that loops over them need
 * no bounds checks of their own. The helpers below measure and scale steps between squares.
 */
#pragma once

#include <algorithm>
#include <cstdlib>

#include "core/geometry/geometry.h"
#include "world/map/square.h"

// A block of squares, cut to the window. Iterating yields its squares row by row.
class WindowArea {
 public:
  class Iterator {
   public:
    constexpr Iterator(Point at, const Rect& block) : at_(at), block_(block) {}

    constexpr Point operator*() const { return at_; }
    constexpr Iterator& operator++() {
      // Past the last column it goes to the start of the next row: in a block with x 2 and width
      // 3, {4, 1} is followed by {2, 2}. After the last square this lands exactly on end().
      if (++at_.x == block_.Right()) at_ = {block_.x, at_.y + 1};
      return *this;
    }
    constexpr bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    Point at_;
    Rect block_;
  };

  static constexpr Rect kWholeWindow{0, 0, kWindowSize, kWindowSize};

  constexpr explicit WindowArea(const Rect& block) : block_(block.Intersection(kWholeWindow)) {}

  static constexpr WindowArea Whole() { return WindowArea(kWholeWindow); }
  static constexpr WindowArea Around(Point centre, int reach) {
    // A negative inset grows the square: reach 1 around {5, 5} gives 3 x 3 squares from {4, 4},
    // before the cut.
    return WindowArea(Rect::At(centre, {1, 1}).Inset(-reach));
  }

  constexpr const Rect& Block() const { return block_; }
  constexpr Iterator begin() const {
    // A block without width would step past its right edge and never meet end().
    return block_.IsEmpty() ? end() : Iterator(block_.Origin(), block_);
  }
  constexpr Iterator end() const { return {{block_.x, block_.Bottom()}, block_}; }

 private:
  Rect block_;
};

constexpr bool IsInWindow(Point at) { return WindowArea::kWholeWindow.Contains(at); }

// How many steps lie between two squares, without and with diagonal steps.
inline int StepsBetween(Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
inline int ReachBetween(Point a, Point b) {
  return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}
constexpr bool AreInLine(Point a, Point b) { return a.x == b.x || a.y == b.y; }

constexpr Point operator*(Point step, int factor) { return {step.x * factor, step.y * factor}; }
