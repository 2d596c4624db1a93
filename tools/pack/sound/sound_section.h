#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "pack/output/cache.h"
#include "pack/source/files.h"

namespace pack {

// The sound table's part of a world database.
struct SoundSection {
  std::vector<Bytes> records;   // They get consecutive ids.
  std::set<std::string> names;  // Of its sounds and songs.
};

// The sound effects of the manifests below `folder`.
SoundSection MakeEffectSection(const std::filesystem::path& folder, int version,
                               const Cache& cache);
// The banks below `folder`/banks and the songs below `folder`/songs.
SoundSection MakeMusicSection(const std::filesystem::path& folder, int version, const Cache& cache);

}  // namespace pack
