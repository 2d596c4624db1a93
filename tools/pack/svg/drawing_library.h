#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "pack/source/source_error.h"
#include "pack/svg/markup.h"

namespace pack {

// A parsed SVG template.
struct Drawing {
  std::filesystem::path file;
  Markup root;
  std::set<std::string, std::less<>> parameters;
  // The files that it imports or includes, by the names that it calls them.
  std::map<std::string, const Drawing*, std::less<>> uses;
  // Changes whenever this file does, or any that it uses.
  std::uint64_t digest = 0;
};

// Reads each drawing once. Safe to share between threads.
class DrawingLibrary {
 public:
  explicit DrawingLibrary(std::filesystem::path contentFolder);

  // The drawing that the source at `user` calls `name`: a path from that source's folder, or else
  // from the content folder.
  const Drawing& Get(const std::string& name, const Place& user);

 private:
  void Scan(const Markup& element, Drawing& drawing);

  std::filesystem::path contentFolder_;
  std::recursive_mutex mutex_;
  std::map<std::filesystem::path, Drawing> drawings_;
};

}  // namespace pack
