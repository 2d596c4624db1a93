#pragma once

#include <algorithm>
#include <cstdint>

// The ids of a map's instances, monsters and containers run from 1 to this.
inline constexpr int kLastMapId = 255;

// Where the id counter of such a list must stand at least. It stops at the last id.
template <class List>
uint8_t IdAbove(const List& list) {
  int highest = 0;
  for (const auto& record : list) highest = std::max<int>(highest, record.id);
  return static_cast<uint8_t>(std::min(highest + 1, kLastMapId));
}
