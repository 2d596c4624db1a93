#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/layout/box.h"
#include "pack/layout/outline.h"
#include "pack/source/files.h"

namespace pack {

// A dialog as it stands on one screen type.
struct SolvedLayout : Arrangement {
  int id = 0;
  std::string name;
  int screenType = 0;
  Place place;
};

// Every layout of `source` on every screen type. `common` holds definitions that it may use.
std::vector<SolvedLayout> SolveLayouts(const Outline& common, const Outline& source);
// The same for files, with the content's common definitions.
std::vector<SolvedLayout> SolveLayoutFiles(const std::filesystem::path& contentFolder,
                                           const std::vector<std::filesystem::path>& files);

// The record from which the game reads them.
Bytes EncodeLayouts(const std::vector<SolvedLayout>& layouts);

}  // namespace pack
