/*
 * Numbers the neighbour masks that have no lone corners, and looks up edge tiles and roof rims by
 * that number.
 */
#include "game/window/neighbour_mask.h"

namespace {

constexpr size_t kMaskCount = 47;

// Masks 0, 1, 4, 5 and 7 get tiles 0 to 4. Masks with a lone corner keep 0, so pass masks that
// went through WithoutLoneCorners.
constexpr auto kEdgeTiles = [] {
  std::array<uint8_t, kAllNeighbours + 1> tiles{};
  uint8_t next = 0;
  for (unsigned mask = 0; mask < tiles.size(); ++mask) {
    if (WithoutLoneCorners(mask) == mask) tiles[mask] = next++;
  }
  return tiles;
}();
static_assert(kEdgeTiles[kAllNeighbours] == kMaskCount - 1);

// By edge tile.
constexpr std::array<uint8_t, kMaskCount> kWallJoins{
    15, 14, 7, 44, 6,  11, 10, 40, 39, 38, 3,  37, 2, 13, 32, 5,  43, 41, 36, 47, 35, 31, 23, 34,
    27, 19, 9, 46, 33, 29, 21, 1,  25, 17, 12, 42, 4, 45, 30, 22, 26, 18, 8,  28, 20, 24, 0};

}  // namespace

int EdgeTile(NeighbourMask mask) { return kEdgeTiles[mask]; }

uint8_t WallJoin(NeighbourMask mask) { return kWallJoins[kEdgeTiles[mask]]; }
