#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pack/source/source_error.h"

namespace pack {

// A line of a layout source, with the lines that are indented under it.
struct OutlineLine {
  Place place;
  std::vector<std::string> words;
  std::vector<OutlineLine> children;
};

using Outline = std::vector<OutlineLine>;

// Blank lines, and everything from a # on, are left out.
Outline ParseOutline(std::string_view text, const std::filesystem::path& file);

}  // namespace pack
