#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/source/yaml_node.h"

namespace pack {

// What one track does on one row.
struct Step {
  enum class Kind { Hold, Rest, Note };

  Kind kind = Kind::Hold;
  int pitch = 0;  // Semitones; c4 is 48.

  bool operator==(const Step&) const = default;
};

struct Track {
  std::string instrument;
  int volume = 0;
  std::vector<Step> steps;
  Place place;
};

// A song written out row by row. All its tracks are equally long.
struct Score {
  std::string name;
  std::string bank;
  int rowsPerMinute = 0;
  std::vector<Track> tracks;
  Place place;
};

// "c4", "f#3", "bb2". Fails at `source` for anything else.
int ReadPitch(std::string_view note, const YamlNode& source);

// docs/content.md describes the notation.
Score ReadScore(const YamlNode& song);

}  // namespace pack
