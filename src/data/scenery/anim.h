#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/names/name.h"
#include "data/tables/content_table.h"

class SResourceDir;

struct SAnimFrame {
  std::string picture;
  uint16_t x = 0;  // From the corner of the background.
  uint16_t y = 0;
  uint16_t duration = 50;  // In hundredths of a second.

  void Serialize(SStream& stream);
};

// The inside of a building: frame 0 is the background, and the others show over it in turn.
struct SAnim {
  SName name;
  std::vector<SAnimFrame> frames;
  std::string music;

  int GetFrameCount() const { return static_cast<int>(frames.size()); }
  const SAnimFrame& GetFrame(int frame) const { return frames[static_cast<std::size_t>(frame)]; }

  void LockPictures(SResourceDir& resources) const;
  void UnlockPictures(SResourceDir& resources) const;

  void Serialize(SStream& stream, int version);
};

class SAnimTable : public ContentTable<SAnim, SectionTag::Anims> {};
