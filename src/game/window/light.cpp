/*
 * Spreads light from bright squares to their neighbours and darkens squares on dim maps.
 * SpreadLight first collects what each square is lent and adds it afterwards, so lent light is not
 * lent on and the order of squares does not matter.
 */
#include "game/window/light.h"

#include <algorithm>
#include <array>

#include "game/window/square_window.h"
#include "graphics/view/view_grid.h"
#include "world/map/map.h"
#include "world/objects/map_object_type.h"

namespace {

constexpr int kLentShare = 5;
constexpr int kDimming = 64;

bool IsOpen(const SquareWindow& window, Point at) {
  return !IsKind(window.GetSquare(at)->objectType, ObjectKind::Wall);
}

// For squares in one row or column, the two corners are the squares themselves.
bool LightPasses(const SquareWindow& window, Point from, Point to) {
  // A diagonal step needs both corners open: from (4, 4) to (5, 5), the squares (4, 5) and (5, 4).
  return IsOpen(window, to) && IsOpen(window, {from.x, to.y}) && IsOpen(window, {to.x, from.y});
}

}  // namespace

void SpreadLight(const SquareWindow& window, const WindowArea& area, SViewGrid& grid) {
  std::array<int, SquareGrid::kSquareCount> lent{};
  for (const Point from : area) {
    const int light = grid.Cell(from.x, from.y).light;
    if (light <= kNormalLight) continue;
    for (const Point to : WindowArea::Around(from, 1)) {
      int& received = lent[SquareGrid::IndexOf(to.x, to.y)];
      // The largest share wins and shares are not added up: offers of 40 and 30 give 40.
      if (LightPasses(window, from, to)) received = std::max(received, light / kLentShare);
    }
  }
  for (const Point at : area) {
    if (window.GetMapOfSquare(at) == nullptr) continue;
    grid.Cell(at.x, at.y).light += lent[SquareGrid::IndexOf(at.x, at.y)];
  }
}

void DimLight(const SquareWindow& window, Point at, SViewCell2& cell) {
  const SMap* map = window.GetMapOfSquare(at);
  // Squares already darker than normal stay as they are.
  if (map != nullptr && map->Has(MapFlag::Dim) && cell.light >= kNormalLight)
    cell.light -= kDimming;
}
