#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The glyph strips of the main database, by record id.
enum class FontStrip : uint16_t {
  Small = 3010,
  Plain = 3011,  // letters, digits and punctuation only
  Medium = 3012,
  Large = 3013,
  Huge = 3014,
};

inline constexpr FontStrip kFontStrips[] = {FontStrip::Small, FontStrip::Plain, FontStrip::Medium,
                                            FontStrip::Large, FontStrip::Huge};

// What the pixel codes of a strip mean. Higher codes are colours of the strip's own palette.
enum class GlyphCode : uint8_t {
  Clear = 0,
  Ink = 1,
  InnerEdge = 2,  // a third of the way to the background
  OuterEdge = 3,  // two thirds of the way
  FirstOwnColour = 4,
};

// The symbols among the characters.
inline constexpr char kGlyphCoin = '\x09';    // follows a price
inline constexpr char kGlyphSpacer = '\x0B';  // follows the hyphen of a list
inline constexpr char kGlyphBackspace = '\x91';
inline constexpr char kGlyphShiftOff = '\x92';
inline constexpr char kGlyphShiftOn = '\x93';
inline constexpr char kGlyphBullet = '\x94';

// The columns of one glyph in its strip. A glyph holds no spacing.
struct SGlyphMetric {
  uint8_t code = 0;
  uint16_t first = 0;
  uint16_t end = 0;  // one past the last column

  constexpr int Width() const { return end - first; }
};

// Where the glyphs of a strip lie: the packer draws the strip to fit it, the game reads it.
struct GlyphTable {
  int lineHeight = 0;
  int stripWidth = 0;
  std::vector<SGlyphMetric> glyphs;  // by ascending code
};

GlyphTable MakeGlyphTable(FontStrip strip);
