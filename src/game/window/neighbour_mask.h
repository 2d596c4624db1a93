#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/geometry/geometry.h"

// Which of its eight neighbours a square joins: a bit for each, clockwise from the north. A corner
// counts only together with both of the edges beside it, which leaves 47 masks.
using NeighbourMask = uint8_t;

inline constexpr NeighbourMask kAllNeighbours = 0xFF;

inline constexpr std::array<Point, 8> kNeighbourSteps{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

constexpr NeighbourMask WithoutLoneCorners(unsigned mask) {
  constexpr unsigned kEdges = 0x55;
  const unsigned edges = mask & kEdges;
  const unsigned afterAnEdge = edges << 1;
  const unsigned beforeAnEdge = edges >> 1 | edges << 7;
  return static_cast<NeighbourMask>(edges | (mask & afterAnEdge & beforeAnEdge));
}

template <class Joins>
NeighbourMask MaskAround(Point at, Joins joins) {
  unsigned mask = 0;
  for (size_t i = 0; i < kNeighbourSteps.size(); ++i) {
    if (joins(at + kNeighbourSteps[i])) mask |= 1U << i;
  }
  return WithoutLoneCorners(mask);
}

// The picture of a floor's edge type: the mask's place among the 47, in ascending order.
int EdgeTile(NeighbourMask mask);
// The renderer's model of a roof rim; 0, for none, in the middle of a roof.
uint8_t WallJoin(NeighbourMask mask);
