#pragma once

#include <array>
#include <cstdint>

#include "graphics/picture/picture_data.h"

class ViewPictures;

// The pictures of one frame by their indices, each checked once.
class TextureCache {
 public:
  explicit TextureCache(const ViewPictures& pictures) : pictures_(pictures) {}

  // Pictures are locked and unlocked between frames.
  void Clear() { entries_.fill({}); }

  // Empty for index 0, and for a picture that is not locked or is damaged.
  SPictureData GetTexture(int picture, int palette = 0);
  // The bits of a floor's edge picture, or null.
  const uint8_t* GetMask(int picture) const;
  int Anchor(int picture) const;

 private:
  struct Entry {
    int index = 0;
    SPictureData picture;
  };

  const ViewPictures& pictures_;
  std::array<Entry, 128> entries_;
};
