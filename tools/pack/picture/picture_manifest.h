#pragma once

#include <vector>

#include "pack/picture/picture_job.h"
#include "pack/source/yaml_node.h"
#include "pack/svg/drawing_library.h"

namespace pack {

// The work that a list of picture entries asks for; docs/content.md describes the entries.
std::vector<PictureJob> ReadPictureManifest(const YamlNode& manifest, DrawingLibrary& drawings);

}  // namespace pack
