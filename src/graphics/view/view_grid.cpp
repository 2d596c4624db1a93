#include "graphics/view/view_grid.h"

#include <algorithm>

namespace {

// In a view of this size or larger, the hands show as much as was asked for, even beyond the
// whole picture: drawing keeps to the picture.
constexpr Size kFullHandView = {380, 320};

uint16_t FitPercent(uint16_t percent, int viewLength, int room, int fullLength) {
  if (viewLength >= fullLength) return percent;
  return static_cast<uint16_t>(std::min<int>(percent, 100) * room / fullLength);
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
    hand->effX = FitPercent(hand->scaleX, view.width, roomX, kFullHandView.width);
    hand->effY = FitPercent(hand->scaleY, view.height, roomY, kFullHandView.height);
  }
}
