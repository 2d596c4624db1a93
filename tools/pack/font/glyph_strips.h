#pragma once

#include <filesystem>
#include <vector>

#include "pack/source/family.h"
#include "pack/workshop.h"

namespace pack {

// The picture of every font strip, drawn to fit the game's glyph tables in the styles that
// `source` gives them.
std::vector<Asset> MakeGlyphStrips(const std::filesystem::path& source, Workshop& workshop);

}  // namespace pack
