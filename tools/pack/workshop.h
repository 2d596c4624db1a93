#pragma once

#include <filesystem>

#include "pack/output/cache.h"
#include "pack/svg/drawing_library.h"

namespace pack {

// What every step of a run works with.
struct Workshop {
  Workshop(const std::filesystem::path& contentFolder, const std::filesystem::path& cacheFolder)
      : content(contentFolder), cache(cacheFolder), drawings(contentFolder) {}

  std::filesystem::path content;
  Cache cache;
  DrawingLibrary drawings;
};

}  // namespace pack
