#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/preview/contact_sheet.h"
#include "pack/workshop.h"

namespace pack {

// What a source file makes, for a contact sheet: the pictures of a manifest (.yaml) as the game
// will get them, or a plan of each layout of a .layout file on every screen type.
std::vector<Exhibit> Preview(const std::filesystem::path& source, Workshop& workshop);

}  // namespace pack
