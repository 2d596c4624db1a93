/*
 * Locks and unlocks a record's palettes by name, going through the list as it stands, so the list
 * should be the same at both calls.
 */
#include "data/tables/palette_holder.h"

#include "core/resources/resource_dir.h"
#include "core/stream/stream.h"

void SPaletteHolder::LoadPalettes(SResourceDir& resources) const {
  for (const std::string& palette : palettes) resources.LockPalette(palette);
}

void SPaletteHolder::ReleasePalettes(SResourceDir& resources) const {
  for (const std::string& palette : palettes) resources.UnlockPalette(palette);
}

void SPaletteHolder::SerializePalettes(SStream& stream) {
  if (stream.IsWriting()) {
    stream.Strings(palettes);
    return;
  }
  // Names are read apart and then appended, so reading the same record twice leaves duplicates.
  std::vector<std::string> read;
  stream.Strings(read);
  palettes.insert(palettes.end(), read.begin(), read.end());
}
