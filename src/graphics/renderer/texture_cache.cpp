/*
 * Keeps pictures in slots chosen by index modulo 128, so that 5 and 133 displace each other;
 * palettes are applied on the way out, and masks are looked up anew each time.
 */
#include "graphics/renderer/texture_cache.h"

#include "graphics/raster/texture.h"
#include "graphics/view/view_pictures.h"

SPictureData TextureCache::GetTexture(int picture, int palette) {
  if (picture == 0) return {};
  Entry& entry = entries_[picture % entries_.size()];
  if (entry.index != picture) entry = {picture, SPictureData(pictures_.Picture(picture))};
  return palette == 0 ? entry.picture : entry.picture.WithPalette(pictures_.Palette(palette));
}

const uint8_t* TextureCache::GetMask(int picture) const {
  if (picture == 0) return nullptr;
  const std::span<const uint8_t> record = pictures_.Picture(picture);
  // A record too short to hold a whole mask counts as none.
  return record.size() < kPictureHeaderBytes + kMaskBytes ? nullptr : &record[kPictureHeaderBytes];
}

int TextureCache::Anchor(int picture) const { return pictures_.Anchor(picture); }
