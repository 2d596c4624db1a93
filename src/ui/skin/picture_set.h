#pragma once

#include <map>

#include "core/resources/resource.h"
#include "ui/skin/picture_ids.h"

class Skin;

// Interface pictures that are taken from the main database when first asked for, and held until
// Release. A screen keeps one for the large pictures that it shows only for a while. A record has
// one holder at a time, so a picture belongs either to one such set or to the skin.
class PictureSet {
 public:
  explicit PictureSet(Skin& skin) : skin_(skin) {}

  // The handle lives as long as the set. It is empty, and draws nothing, if the record is missing
  // or has been released.
  const SResource* Get(PictureId id);
  void Release();

 private:
  Skin& skin_;
  std::map<int, SResource> handles_;
};
