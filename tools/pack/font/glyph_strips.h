#pragma once

#include <filesystem>
#include <vector>

#include "pack/source/family.h"
#include "pack/workshop.h"

namespace pack {

// The character that the glyph of a code shows: the code's own but for the number glyphs and the
// letters whose codes are not those of Unicode. A symbol that the source names is drawn in place
// of its character.
char32_t CharacterOfCode(int code);

// The picture of every font strip, drawn to fit the game's glyph tables in the styles that
// `source` gives them.
std::vector<Asset> MakeGlyphStrips(const std::filesystem::path& source, Workshop& workshop);

}  // namespace pack
