#pragma once

#include "core/names/name.h"
#include "data/tables/content_table.h"

// A portrait. Its name is that of its picture.
struct SFace {
  SName name;
  bool selectable = false;  // Offered to a new character.

  void Serialize(SStream& stream, int version);
};

class SFaceTable : public ContentTable<SFace, SectionTag::Faces> {};
