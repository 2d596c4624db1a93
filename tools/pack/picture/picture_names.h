#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/picture/picture_manifest.h"
#include "pack/workshop.h"

namespace pack {

// Every picture that the interface's picture lists name with `call`, from all of them.
std::vector<NamedPicture> ReadInterfacePictureNames(
    const std::vector<std::filesystem::path>& manifests, Workshop& workshop);

// A C++ header that gives those pictures to the game's code: `call: shopButtons` on an entry
// whose first record is 3226, and 3687 on small screens, gives
// `static constexpr PictureId kShopButtons{3226, 3687, 3687};` in `struct Pictures`. Throws
// when a name cannot be a C++ name or is given twice.
std::string WritePictureNames(const std::vector<NamedPicture>& pictures);

}  // namespace pack
