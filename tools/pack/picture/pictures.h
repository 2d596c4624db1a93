#pragma once

#include <filesystem>
#include <vector>

#include "pack/source/family.h"
#include "pack/workshop.h"

namespace pack {

// Pictures that were made together, and the replacement palettes that fit them all. Their data
// lack the four bytes that lead a record of a world database.
struct PictureGroup {
  std::vector<Asset> pictures;
  std::vector<Asset> palettes;
};

// Everything that the manifests describe, in their order. Uses all cores and the cache.
std::vector<PictureGroup> MakePictures(const std::vector<std::filesystem::path>& manifests,
                                       Workshop& workshop);

}  // namespace pack
