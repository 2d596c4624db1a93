/*
 * Marks the polygons that walls hide, using two tables, one for each storey, that hold for each
 * column the index of the wall that took it first. The order of layers matters: the lower storey
 * is handled before the upper one, and both before floors, pits, ceilings and background, so the
 * walls that can hide a polygon are known when its turn comes. A wall found hidden on its own
 * storey is not recorded.
 */
#include "graphics/renderer/visibility.h"

#include <algorithm>

namespace {

Rect PolygonBounds(std::span<const Vertex> vertices) {
  const auto [left, right] = std::ranges::minmax(vertices, {}, &Vertex::x);
  const auto [top, bottom] = std::ranges::minmax(vertices, {}, &Vertex::y);
  return Rect::FromEdges(FirstPixelFrom(left.x), FirstPixelFrom(top.y), FirstPixelFrom(right.x),
                         FirstPixelFrom(bottom.y));
}

}  // namespace

VisibilityPass::SOccluder VisibilityPass::SOccluder::Of(std::span<const Vertex> wall) {
  const auto sideAt = [wall](const Vertex& corner) {
    int top = corner.y;
    int bottom = corner.y;
    // Takes in all vertices at this x, so that the side gets its full height whichever of them
    // minmax picked.
    for (const Vertex& vertex : wall) {
      if (vertex.x != corner.x) continue;
      top = std::min(top, vertex.y);
      bottom = std::max(bottom, vertex.y);
    }
    return Side{FirstPixelFrom(corner.x), FirstPixelFrom(top), FirstPixelFrom(bottom)};
  };
  const auto [leftmost, rightmost] = std::ranges::minmax(wall, {}, &Vertex::x);
  return {sideAt(leftmost), sideAt(rightmost)};
}

// The edges run straight between the sides, so only rows common to both are covered in every
// column: sides of 10 to 100 and 20 to 90 cover 20 to 90.
bool VisibilityPass::SOccluder::Covers(int top, int bottom) const {
  return top >= std::max(left.top, right.top) && bottom <= std::min(left.bottom, right.bottom);
}

bool VisibilityPass::SOccluder::StandsOn(const SOccluder& lower) const {
  return left.x == lower.left.x && right.x == lower.right.x && left.bottom == lower.left.top &&
         right.bottom == lower.right.top;
}

void VisibilityPass::UpdateVisibility(std::span<SPolygon* const> polygons) {
  occluderCount_ = 0;
  lower_.fill(kUncovered);
  upper_.fill(kUncovered);
  std::for_each(polygons.rbegin(), polygons.rend(),
                [this](SPolygon* polygon) { polygon->visible = IsVisible(*polygon); });
}

bool VisibilityPass::IsVisible(const SPolygon& polygon) {
  const Rect box = PolygonBounds(polygon.vertices);
  const bool isWall = polygon.material.kind == PolygonKind::Wall;
  switch (polygon.layer) {
    case Layer::Background:
    case Layer::HighCeiling: return TestVisible(upper_, box) && TestVisible(lower_, box);
    case Layer::Pit:
    case Layer::Floor: return TestVisible(lower_, box);
    case Layer::LowerStorey:
      if (!TestVisible(lower_, box)) return false;
      if (isWall) Cover(lower_, box, Commit(SOccluder::Of(polygon.vertices)));
      return true;
    case Layer::UpperStorey: break;
  }
  if (!TestVisible(upper_, box)) return false;
  if (!isWall) return TestVisible(lower_, box);
  const SOccluder wall = SOccluder::Of(polygon.vertices);
  const int16_t merged = MergeWithLower(wall);
  Cover(upper_, box, merged == kUncovered ? Commit(wall) : merged);
  // After a merge the occluder in lower_ includes this wall's own rows, and a test against it
  // could hide the wall behind itself.
  return merged != kUncovered || TestVisible(lower_, box);
}

bool VisibilityPass::TestVisible(const Columns& columns, const Rect& box) const {
  bool visible = false;
  for (int x = box.x; x < box.Right();) {
    const int16_t index = columns[x];
    // A wall takes every column that it spans, unless a nearer one has it: so where a column is
    // uncovered, no wall hides the whole box.
    if (index == kUncovered) return true;
    // Falling short here is not final, as a later wall may still span the whole box. Walls can
    // also hide it together: over columns 10 to 50, one that covers it up to 30 and another from
    // there on leave the result false.
    if (!occluders_[index].Covers(box.y, box.Bottom())) {
      visible = true;
    } else if (occluders_[index].left.x <= box.x && occluders_[index].right.x >= box.Right()) {
      return false;  // it hides the whole box, also where nearer walls have taken the columns
    }
    // On to the first column that is not this wall's.
    const auto taken = std::find_if(columns.begin() + x, columns.begin() + box.Right(),
                                    [index](int16_t other) { return other != index; });
    x = static_cast<int>(taken - columns.begin());
  }
  return visible;
}

int16_t VisibilityPass::Commit(const SOccluder& wall) {
  // With no room left, Cover gets kUncovered and changes nothing, so more is painted than needed.
  if (occluderCount_ == occluders_.size()) return kUncovered;
  occluders_[occluderCount_] = wall;
  return static_cast<int16_t>(occluderCount_++);
}

// An upper wall that stands on a lower one makes that one taller, and the two hide as one.
int16_t VisibilityPass::MergeWithLower(const SOccluder& wall) {
  // One column still held by the lower wall is enough to find it; nearer walls may have the
  // others.
  for (int x = wall.left.x; x < wall.right.x; ++x) {
    if (lower_[x] == kUncovered || !wall.StandsOn(occluders_[lower_[x]])) continue;
    SOccluder& lower = occluders_[lower_[x]];
    lower.left.top = wall.left.top;
    lower.right.top = wall.right.top;
    return lower_[x];
  }
  return kUncovered;
}

// Columns that a nearer wall has taken stay with it.
void VisibilityPass::Cover(Columns& columns, const Rect& box, int16_t occluder) {
  std::replace(columns.begin() + box.x, columns.begin() + box.Right(), kUncovered, occluder);
}
