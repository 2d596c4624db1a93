#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "pack/output/digest.h"
#include "pack/source/files.h"

namespace pack {

// Keeps the results of slow work in a folder, under a digest of everything that they depend on.
// Threads and processes may share the folder, and it may be deleted between runs.
class Cache {
 public:
  using Records = std::vector<Bytes>;

  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The records kept under `key`, or else those that `make` returns, which are then kept.
  Records Fetch(const Digest& key, const std::function<Records()>& make) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace pack
