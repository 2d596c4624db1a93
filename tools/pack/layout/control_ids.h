#pragma once

#include <string>
#include <vector>

#include "pack/layout/layouts.h"

namespace pack {

// A C++ header that names the control ids of every layout, so that the game's code takes them
// from the layouts instead of writing them again. Layout `shop` gives `struct ShopControls`, and
// its `grid:274` gives `static constexpr int kGrid = 274;`. A name that stands for several ids
// (`key:157..166`, or other ids on other screens) gives an array of them, in ascending order.
// Throws when a name cannot be a C++ name.
std::string WriteControlIds(const std::vector<SolvedLayout>& layouts);

}  // namespace pack
