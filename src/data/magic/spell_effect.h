#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/content_table.h"
#include "data/tables/palette_holder.h"

enum class SpellAnimation : uint8_t {
  None,
  Looping,          // All frames loop in flight.
  HitFromFrameOne,  // Frame 0 is the flight; the hit starts at frame 1.
};

// The visible side of magic: the pictures shown while a spell flies or where it hits.
struct SSpellEffect : SPaletteHolder {
  std::vector<std::string> pictureNames;
  std::vector<uint16_t> pictureIndices;  // One for each name, 0 when the picture is missing.
  SpellAnimation animation = SpellAnimation::Looping;

  void LoadPictures(SResourceDir& resources) const;
  void Serialize(SStream& stream, int version);
};

// The spell effects of the loaded worlds.
class SSpellEffectTable : public ContentTable<SSpellEffect, SectionTag::SpellEffects> {
 public:
  void LoadPictures(SResourceDir& resources) const;
  // Fills every effect's pictureIndices.
  void ResolvePictures(const SResourceDir& resources);
};
