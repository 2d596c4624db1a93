#pragma once

#include <vector>

#include "pack/picture/image.h"
#include "pack/source/files.h"

namespace pack {

constexpr int kEdgeMaskSize = 128;
constexpr int kEdgeMaskCount = 47;

// The masks that blend a floor into the one beneath, one for each way in which a square's eight
// neighbours can share the floor, in the order in which the game numbers them. `retreat` is a
// tileable grey picture: the lighter a point, the further the floor draws back there from a
// neighbour that lacks it, up to 3/8 of the square.
std::vector<Bytes> MakeEdgeMasks(const Image& retreat);

}  // namespace pack
