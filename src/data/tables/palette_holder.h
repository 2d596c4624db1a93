#pragma once

#include <string>
#include <vector>

#include "core/names/name.h"

class SResourceDir;
class SStream;

// The base of the records whose pictures are drawn with exchangeable palettes. It only keeps the
// palettes resident; which one a picture is drawn with is up to the code that draws it.
struct SPaletteHolder {
  SName name;
  std::vector<std::string> palettes;  // Empty names are passed over.

  void LoadPalettes(SResourceDir& resources) const;
  // Locks are not counted: this also releases a palette that another record names.
  void ReleasePalettes(SResourceDir& resources) const;

  // The palette list alone. Reading adds to the names that are there.
  void SerializePalettes(SStream& stream);
};
