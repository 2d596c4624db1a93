#pragma once

#include <memory>
#include <string>

#include "pack/picture/image.h"
#include "pack/source/source_error.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace pack {

// The room that a glyph must fill, and the size of its lettering.
struct GlyphCell {
  int width = 0;
  int height = 0;
  int baseline = 0;  // The number of rows above it.
  double size = 0;   // Pixels to the em.
};

// An installed font, from which glyphs are drawn to fit cells of a given width.
class Typeface {
 public:
  // Throws when no font of this PostScript name is installed.
  Typeface(const std::string& name, const Place& place);

  // Black, with the coverage as alpha. The letter is made narrower or wider until, with its stems
  // snapped to whole pixels, it fills the cell from side to side. Empty if the font lacks it.
  Image Draw(char32_t character, const GlyphCell& cell);

 private:
  Image DrawStretched(char32_t character, const GlyphCell& cell, double stretch);

  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
  FT_FaceRec_* face_ = nullptr;  // The library frees it.
};

}  // namespace pack
