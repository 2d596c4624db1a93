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

// The `voices` and `effects` of one entry as bare signed 8-bit samples at `rate`.
Bytes MakeRawSamples(const YamlNode& entry, int rate, const Cache& cache);

}  // namespace pack
