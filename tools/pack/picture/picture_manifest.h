#pragma once

#include <string>
#include <vector>

#include "pack/picture/picture_job.h"
#include "pack/source/yaml_node.h"
#include "pack/svg/drawing_library.h"

namespace pack {

// The first record of a picture that an entry names with `call`, on each size of screen.
struct NamedPicture {
  std::string name;
  int large = 0;
  int small = 0;
  int tiny = 0;
  Place place;
};

struct PictureManifest {
  std::vector<PictureJob> jobs;
  std::vector<NamedPicture> names;
};

// The work that a list of picture entries asks for, and the pictures that it names for the game's
// code; docs/content.md describes the entries.
PictureManifest ReadPictureManifest(const YamlNode& manifest, DrawingLibrary& drawings);

}  // namespace pack
