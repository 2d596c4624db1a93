#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "graphics/font/glyph_table.h"
#include "graphics/picture/picture_data.h"
#include "graphics/surface.h"

class SDatabase;

// The blank column that follows every glyph.
inline constexpr int kGlyphGap = 1;

// One bitmap font. It measures without its strip, and draws once that is loaded.
class SFont {
 public:
  explicit SFont(FontStrip strip);
  ~SFont();

  [[nodiscard]] bool Load(SDatabase& database);
  void Unload();

  int Height() const { return height_; }
  const SGlyphMetric& Glyph(char character) const {
    return glyphs_[static_cast<unsigned char>(character)];
  }
  const SPictureData& Strip() const { return picture_; }

 private:
  FontStrip strip_;
  int height_ = 0;
  std::array<SGlyphMetric, 256> glyphs_;
  std::unique_ptr<SResource> record_;
  SPictureData picture_;
};

// The text colour, then the two edge colours on the way to the background.
using TextShades = std::array<Rgb565, 3>;

// One line of text, ready to be drawn.
struct STextRun {
  const SFont& font;
  TextShades shades;
  Point at;  // the top-left corner
  std::string_view text;
};

void BlitTextRun(const SSurface& target, const STextRun& run);
