/*
 * Builds the tree with a stack of open levels, each pointing at the list that takes the lines of
 * its indent.
 */
#include "pack/layout/outline.h"

#include "pack/source/words.h"

namespace pack {

Outline ParseOutline(std::string_view text, const std::filesystem::path& file) {
  struct Level {
    size_t indent;
    Outline* lines;
  };
  Outline outline;
  std::vector<Level> open{{0, &outline}};
  Place place{file};
  for (const std::string& line : Split(text, '\n')) {
    ++place.line;
    std::vector<std::string> words = Words(line.substr(0, line.find('#')));
    if (words.empty()) continue;
    const size_t indent = line.find_first_not_of(' ');
    if (indent > open.back().indent && !outline.empty()) {
      // This points into the last line of the level above, which gains no sibling until the deeper
      // level is popped, so the pointer stays valid.
      open.push_back({indent, &open.back().lines->back().children});
    }
    while (indent < open.back().indent) open.pop_back();
    if (indent != open.back().indent)
      throw SourceError(place, "the line is indented like no other");
    open.back().lines->push_back({place, std::move(words), {}});
  }
  return outline;
}

}  // namespace pack
