#pragma once

#include <map>
#include <memory>

#include "ui/skin/picture_ids.h"

class Skin;
class SResource;

// Interface pictures that are taken from the main database when first asked for, and held until
// Release. A screen keeps one for the large pictures that it shows only for a while.
class PictureSet {
 public:
  explicit PictureSet(Skin& skin);
  ~PictureSet();

  // The handle lives as long as the set. It is empty, and draws nothing, if the record is missing
  // or has been released.
  const SResource* Get(PictureId id);
  void Release();

 private:
  struct Entry;

  Skin& skin_;
  std::map<int, std::unique_ptr<Entry>> entries_;
};
