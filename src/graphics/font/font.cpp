/*
 * Draws text from a strip picture whose columns are cut up by the glyph table. The constructor
 * builds a metric for every character code, so measuring works at once; drawing also needs the
 * picture that Load fetches. BlitTextRun then steps through the characters, and BlitGlyph turns
 * each strip code into a shade of the run or a palette colour.
 */
#include "graphics/font/font.h"

#include "core/resources/resource.h"
#include "graphics/picture/copy_rows.h"
#include "graphics/picture/texels.h"

namespace {

// What a character without a glyph of its own shows.
constexpr SGlyphMetric kMissingGlyph = {.first = 0, .end = 5};

void BlitGlyph(const SSurface& target, Point at, const SGlyphMetric& glyph, const STextRun& run) {
  const SPictureData& strip = run.font.Strip();
  const Rect part = {glyph.first, 0, glyph.Width(), strip.Height()};
  CopyRows(target, at, part, strip.Bounds(), [&](Rgb565& pixel, size_t x, size_t y) {
    const uint8_t code = strip.Codes()[y * strip.Width() + x];
    if (GlyphCode{code} >= GlyphCode::FirstOwnColour) {
      pixel = WordAt(strip.Palette(), code);
    } else if (GlyphCode{code} != GlyphCode::Clear) {
      // Ink is 1 and the shades count from 0, so code 3, the outer edge, takes shades[2].
      pixel = run.shades[code - static_cast<size_t>(GlyphCode::Ink)];
    }
  });
}

}  // namespace

SFont::SFont(FontStrip strip) : strip_(strip) {
  const GlyphTable table = MakeGlyphTable(strip);
  height_ = table.lineHeight;
  glyphs_.fill(kMissingGlyph);
  for (const SGlyphMetric& glyph : table.glyphs) glyphs_[glyph.code] = glyph;
}

SFont::~SFont() = default;

bool SFont::Load(SDatabase& database) {
  // A record that is still held means an earlier load succeeded, because a failed one is unloaded
  // below and can be tried again.
  if (record_) return true;
  record_ = std::make_unique<SResource>();
  if (record_->Load(database, static_cast<uint16_t>(strip_))) picture_ = *record_;
  if (!picture_.IsEmpty() && picture_.Format() == PictureFormat::Indexed) return true;
  Unload();
  return false;
}

void SFont::Unload() {
  picture_ = {};
  record_.reset();
}

void BlitTextRun(const SSurface& target, const STextRun& run) {
  Point at = run.at;
  for (const char character : run.text) {
    const SGlyphMetric& glyph = run.font.Glyph(character);
    BlitGlyph(target, at, glyph, run);
    at.x += glyph.Width() + kGlyphGap;
  }
}
