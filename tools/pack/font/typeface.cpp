#include "pack/font/typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace pack {
namespace {

constexpr int kUnitsPerPixel = 64;
constexpr int kPointsPerInch = 72;

std::string FindFontFile(const std::string& name) {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(wanted.get(), FC_POSTSCRIPT_NAME,
                     reinterpret_cast<const FcChar8*>(name.c_str()));
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
      FcFontList(nullptr, wanted.get(), nullptr), FcFontSetDestroy);
  FcChar8* file = nullptr;
  if (found && found->nfont > 0) FcPatternGetString(found->fonts[0], FC_FILE, 0, &file);
  return file ? reinterpret_cast<const char*>(file) : "";
}

int Ink(const Image& glyph) {
  int ink = 0;
  for (const Rgba& pixel : glyph.pixels) ink += pixel.alpha;
  return ink;
}

// Narrows a glyph by its emptiest inner columns, never two neighbours, which leaves its stems
// whole.
std::vector<int> ColumnsToKeep(const Image& glyph, int width) {
  std::vector<int> columns(glyph.width);
  std::iota(columns.begin(), columns.end(), 0);
  const auto loss = [&](int x) {
    const bool isInner =
        std::ranges::binary_search(columns, x - 1) && std::ranges::binary_search(columns, x + 1);
    return isInner ? Ink(glyph.Part({x, 0, 1, glyph.height})) : INT_MAX;
  };
  while (std::ssize(columns) > width) columns.erase(std::ranges::min_element(columns, {}, loss));
  return columns;
}

}  // namespace

Typeface::Typeface(const std::string& name, const Place& place)
    : library_(nullptr, FT_Done_FreeType) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  library_.reset(library);
  if (FT_New_Face(library, FindFontFile(name).c_str(), 0, &face_) != 0) {
    throw SourceError(place, "the font " + name + " is not installed");
  }
}

Image Typeface::Draw(char32_t character, const GlyphCell& cell) {
  // Stretches are tried in hundredths. A letter should rather lose a column or leave one empty
  // than look lighter or heavier than the others.
  constexpr int kNarrowest = 61;
  constexpr int kWidest = 130;
  constexpr int kCostOfCutColumn = 1100;
  constexpr int kCostOfEmptyColumn = 2000;
  constexpr int kCostOfHundredth = 40;

  const int usualInk = Ink(DrawStretched(character, cell, 1));
  Image best;
  int lowest = INT_MAX;
  for (int stretch = kNarrowest; stretch <= kWidest; stretch += 3) {
    Image glyph = DrawStretched(character, cell, stretch / 100.0);
    const int spare = cell.width - glyph.width;
    const int cost = (spare < 0 ? -spare * kCostOfCutColumn : spare * kCostOfEmptyColumn) +
                     kCostOfHundredth * std::abs(stretch - 100) + std::abs(Ink(glyph) - usualInk);
    if (cost >= lowest) continue;
    lowest = cost;
    best = std::move(glyph);
  }
  Image fitted(cell.width, cell.height);
  const int shift = std::max(0, cell.width - best.width) / 2;
  const std::vector<int> columns = ColumnsToKeep(best, cell.width);
  for (int x = 0; x < std::ssize(columns); ++x) {
    for (int y = 0; y < cell.height; ++y) fitted.At(x + shift, y) = best.At(columns[x], y);
  }
  return fitted;
}

// The cell's rows, and as many columns as hold visible ink.
Image Typeface::DrawStretched(char32_t character, const GlyphCell& cell, double stretch) {
  constexpr int kFaintestInk = 100;
  FT_Set_Char_Size(face_, std::lround(cell.size * stretch * kUnitsPerPixel),
                   std::lround(cell.size * kUnitsPerPixel), kPointsPerInch, kPointsPerInch);
  const FT_UInt index = FT_Get_Char_Index(face_, character);
  if (index == 0 ||
      FT_Load_Glyph(face_, index, FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_MONO) != 0) {
    return {};
  }
  // A letter drawn wider has its strokes widened with it, and the hinting rounds them up to whole
  // pixels, so that a W stretched to its broad cell looked bold among the others. Its outline is
  // thinned across by what the stretch added (a fifth of the em per unit, found by eye).
  constexpr double kStrokeGainPerEm = 0.2;
  if (stretch > 1) {
    const double thinning = (stretch - 1) * kStrokeGainPerEm * cell.size * kUnitsPerPixel;
    FT_Outline_EmboldenXY(&face_->glyph->outline, -std::lround(thinning), 0);
  }
  if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
  const FT_Bitmap& bitmap = face_->glyph->bitmap;
  Image glyph(static_cast<int>(bitmap.width), cell.height);
  int left = glyph.width;
  int right = 0;
  for (int y = 0; y < cell.height; ++y) {
    const int row = y - cell.baseline + face_->glyph->bitmap_top;
    if (row < 0 || row >= static_cast<int>(bitmap.rows)) continue;
    for (int x = 0; x < glyph.width; ++x) {
      glyph.At(x, y).alpha = bitmap.buffer[row * bitmap.pitch + x];
      if (glyph.At(x, y).alpha < kFaintestInk) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
    }
  }
  return right == 0 ? Image() : glyph.Part({left, 0, right - left, cell.height});
}

}  // namespace pack
