#pragma once

#include <string>
#include <vector>

#include "pack/picture/image.h"

namespace pack {

struct Exhibit {
  std::string caption;
  Image image;
};

// The exhibits in rows on a plain ground, each enlarged by `zoom` and with its caption below.
Image MakeContactSheet(const std::vector<Exhibit>& exhibits, int zoom);

}  // namespace pack
