/*
 * Draws one-bit masks in which a set bit keeps the floor. `MakeEdgeMasks` tries all 256 sets of
 * neighbours in rising order, `Occurs` passes 47 of them, and `MakeMask` weighs each point's
 * `DepthInside` against the retreat picture. A mask's place in the result is its number, so the
 * order must stay.
 */
#include "pack/picture/edge_masks.h"

#include <algorithm>
#include <cmath>

#include "pack/picture/picture_record.h"

namespace pack {
namespace {

constexpr double kFullRetreat = kEdgeMaskSize * 3.0 / 8;

// A set of neighbours has one bit for each, clockwise from north.
enum Neighbour : unsigned {
  kNorth = 0x01,
  kNorthEast = 0x02,
  kEast = 0x04,
  kSouthEast = 0x08,
  kSouth = 0x10,
  kSouthWest = 0x20,
  kWest = 0x40,
  kNorthWest = 0x80,
};

struct Quarter {
  Neighbour beside;
  Neighbour aboveOrBelow;
  Neighbour corner;
};

constexpr Quarter kQuarters[] = {{kWest, kNorth, kNorthWest},
                                 {kEast, kNorth, kNorthEast},
                                 {kWest, kSouth, kSouthWest},
                                 {kEast, kSouth, kSouthEast}};

// The game counts a corner only together with both sides next to it.
bool Occurs(unsigned neighbours) {
  // North-east alone is refused, but passes together with north and east.
  return std::ranges::all_of(kQuarters, [&](const Quarter& q) {
    return !(neighbours & q.corner) || ((neighbours & q.beside) && (neighbours & q.aboveOrBelow));
  });
}

// How far a point lies inside the floor, whose outer corners are rounded.
double DepthInside(unsigned neighbours, int x, int y) {
  const bool east = x >= kEdgeMaskSize / 2;
  const bool south = y >= kEdgeMaskSize / 2;
  // The index relies on the order of `kQuarters`: south-east is 1 * 2 + 1 = 3.
  const Quarter& quarter = kQuarters[south * 2 + east];
  // Measured from the nearest outer edge to the point's centre, so x = 0 and x = 127 both give
  // 0.5.
  const double dx = (east ? kEdgeMaskSize - 1 - x : x) + 0.5;
  const double dy = (south ? kEdgeMaskSize - 1 - y : y) + 0.5;
  if (neighbours & quarter.corner) return kFullRetreat;
  const bool beside = neighbours & quarter.beside;
  const bool aboveOrBelow = neighbours & quarter.aboveOrBelow;
  // Only the corner square lacks the floor, so the depth is the distance from that corner.
  if (beside && aboveOrBelow) return std::hypot(dx, dy);
  const auto within = [](double distance) { return std::max(0.0, kFullRetreat - distance); };
  // Without either side, the outermost point gets 48 - hypot(47.5, 47.5), about -19, and is cut
  // even where the picture is black.
  return kFullRetreat - std::hypot(beside ? 0 : within(dx), aboveOrBelow ? 0 : within(dy));
}

Bytes MakeMask(unsigned neighbours, const Image& retreat) {
  Bytes bits(kEdgeMaskSize * kEdgeMaskSize / 8);
  for (int y = 0; y < kEdgeMaskSize; ++y) {
    for (int x = 0; x < kEdgeMaskSize; ++x) {
      if (DepthInside(neighbours, x, y) < kFullRetreat * retreat.At(x, y).green / 255) continue;
      // The lowest bit of a byte is its leftmost point.
      bits[(y * kEdgeMaskSize + x) / 8] |= 1 << (x % 8);
    }
  }
  return EncodeCodes(kEdgeMaskSize / 8, kEdgeMaskSize, bits);
}

}  // namespace

std::vector<Bytes> MakeEdgeMasks(const Image& retreat) {
  std::vector<Bytes> masks;
  for (unsigned neighbours = 0; neighbours <= UINT8_MAX; ++neighbours) {
    if (Occurs(neighbours)) masks.push_back(MakeMask(neighbours, retreat));
  }
  return masks;
}

}  // namespace pack
