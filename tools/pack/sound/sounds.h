#pragma once

#include <filesystem>
#include <vector>

#include "pack/output/cache.h"
#include "pack/source/family.h"

namespace pack {

// The sounds whose recipes the manifests list, as 16-bit mono WAVE files, in their order. Uses SoX,
// all cores and the cache; docs/content.md describes the recipes.
std::vector<Asset> MakeSounds(const std::vector<std::filesystem::path>& manifests,
                              const Cache& cache);

}  // namespace pack
