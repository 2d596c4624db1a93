#include "graphics/view/view_grid.h"

#include <algorithm>

namespace {

// In a view of this size or larger, the hands show as much as was asked for.
constexpr Size kFullHandView = {380, 320};

uint16_t FitPercent(int percent, int room, int fullRoom) {
  return static_cast<uint16_t>(std::min(percent, 100) * std::min(room, fullRoom) / fullRoom);
}

}  // namespace

void SViewGrid::ClearRecords() {
  std::ranges::fill(cells, SViewCell{});
  std::ranges::fill(cells2, SViewCell2{});
  piles.fill({});
  monsters.fill({});
}

void SViewGrid::RecomputeSizes() {
  // The hands shrink by less than the view does.
  const int roomX = view.width + 7 * (kFullHandView.width - view.width) / 12;
  const int roomY = view.height + (kFullHandView.height - view.height) / 2;
  for (ViewHand* hand : {&offHand, &weaponHand}) {
    hand->effX = FitPercent(hand->scaleX, roomX, kFullHandView.width);
    hand->effY = FitPercent(hand->scaleY, roomY, kFullHandView.height);
  }
}
