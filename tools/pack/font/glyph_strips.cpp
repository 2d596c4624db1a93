/*
 * Paints the strips of the game's fonts, one wide picture for each glyph table, from a YAML
 * description. The strips are made in parallel, each through the cache under a key made of its
 * sources and its glyph table. A painter draws each glyph from the symbols or from the typeface
 * and turns its pixels into one-byte codes, for ink by coverage or for a colour of its own. Those
 * colours are gathered while painting, so the palette is filled in last.
 */
#include "pack/font/glyph_strips.h"

#include <algorithm>
#include <map>

#include "graphics/font/glyph_table.h"
#include "pack/expression/functions.h"
#include "pack/font/typeface.h"
#include "pack/output/parallel.h"
#include "pack/picture/picture_record.h"
#include "pack/svg/template_expander.h"

namespace pack {
namespace {

// Change this whenever the same sources are to give other bytes: it outdates the cache.
constexpr std::string_view kCacheEdition = "fonts 3";

// Both sets of number glyphs: where their digits and their signs begin.
struct NumberSet {
  // The small digits take 0x0E to 0x17 with their signs right behind them, from 0x18 to 0x1D. The
  // large ones take 0xA0 to 0xA9, with their signs at 0x82 to 0x87.
  int digits;
  int signs;
  std::string_view sizeKey;
};
constexpr NumberSet kNumberSets[] = {{0x0E, 0x18, "smallNumbers"}, {0xA0, 0x82, "largeNumbers"}};
// The order is that of the codes: % is the fourth, so it has the code `signs` + 3 in both sets.
constexpr std::string_view kNumberSigns = "KMB%-+";

// The characters whose codes are not those of Unicode.
const std::map<int, char32_t> kOtherCharacters = {{0x80, U'€'}, {0x8A, U'Š'}, {0x8C, U'Œ'},
                                                  {0x8E, U'Ž'}, {0x9A, U'š'}, {0x9C, U'œ'},
                                                  {0x9E, U'ž'}, {0x9F, U'Ÿ'}};

// The character that a code shows, and the key under which a strip's style gives its size.
std::pair<char32_t, std::string_view> MeaningOf(int code) {
  for (const auto& [digits, signs, sizeKey] : kNumberSets) {
    // Code 0x10 lies 2 after 0x0E, so it shows a 2 in the size of the small numbers.
    if (code >= digits && code <= digits + 9) return {'0' + code - digits, sizeKey};
    if (code >= signs && code < signs + std::ssize(kNumberSigns)) {
      return {kNumberSigns[code - signs], sizeKey};
    }
  }
  // Any code that is not in the table is its own Unicode character.
  const auto other = kOtherCharacters.find(code);
  return {other == kOtherCharacters.end() ? code : other->second, "size"};
}

// Serves a single strip: `ownColours_` grows with each glyph and belongs to one picture's palette.
class StripPainter {
 public:
  StripPainter(const YamlNode& source, const YamlNode& style, const Drawing& symbols)
      : symbolCodes_(source["symbols"]),
        style_(style),
        symbols_(symbols),
        typeface_(source["typeface"].Text(), source["typeface"].Where()) {}

  Bytes Paint(const GlyphTable& table) {
    Bytes codes(static_cast<size_t>(table.stripWidth) * table.lineHeight);
    for (const SGlyphMetric& metric : table.glyphs) {
      const Image glyph =
          Draw(metric.code, {metric.Width(), table.lineHeight, style_["baseline"].Int()});
      for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
          // `first` is the column of the strip where the glyph begins. In a strip 200 wide, the
          // pixel 5, 2 of a glyph that begins at 30 goes to 2 * 200 + 30 + 5 = 435.
          codes[y * table.stripWidth + metric.first + x] = CodeOf(glyph.At(x, y));
        }
      }
    }
    Palette palette{};
    // Keeps the order in which CodeOf() gave out its codes, so each code finds its colour. This
    // must wait until all glyphs are painted.
    std::ranges::copy(ownColours_, palette.begin() + kFirstOwnColour);
    return EncodePicture(table.stripWidth, table.lineHeight, codes, palette);
  }

 private:
  static constexpr int kFirstOwnColour = static_cast<int>(GlyphCode::FirstOwnColour);

  Image Draw(int code, GlyphCell cell) {
    const auto [character, sizeKey] = MeaningOf(code);
    cell.size = AsNumber(style_[sizeKey].Text(), style_.Where());
    for (const auto& [part, symbolCode] : symbolCodes_.Fields()) {
      // Compares the character, not the code of the glyph. A symbol given for a digit therefore
      // replaces it among the small and the large numbers alike, each in its own size.
      if (symbolCode.Int() != static_cast<int>(character)) continue;
      const Scope::Values arguments = {{"symbol", part},
                                       {"baseline", std::to_string(cell.baseline)},
                                       {"size", style_[sizeKey].Text()}};
      return RenderSvg(ExpandTemplate(symbols_, arguments, cell.width, cell.height), cell.width,
                       cell.height, 1, {symbols_.file});
    }
    return typeface_.Draw(character, cell);
  }

  // Black is ink, in the colour of the text; anything else keeps its own colour.
  std::uint8_t CodeOf(Rgba pixel) {
    const std::uint16_t colour = ToSolid565(pixel);
    if (colour == 0) {
      constexpr GlyphCode kByCoverage[] = {GlyphCode::Clear, GlyphCode::OuterEdge,
                                           GlyphCode::InnerEdge, GlyphCode::Ink};
      // Rounds the coverage to thirds: alpha up to 42 is clear, 43 to 127 the outer edge, 128 to
      // 212 the inner edge, and from 213 on it is ink.
      return static_cast<std::uint8_t>(kByCoverage[(pixel.alpha * 3 + 127) / 255]);
    }
    // Edge codes exist for ink alone, so a coloured pixel that is not solid is left out.
    if (!pixel.IsSolid()) return static_cast<std::uint8_t>(GlyphCode::Clear);
    // A new colour is added before the search below, which therefore always finds it. Its place in
    // the list makes its code.
    if (std::ranges::count(ownColours_, colour) == 0) ownColours_.push_back(colour);
    const auto code =
        kFirstOwnColour + (std::ranges::find(ownColours_, colour) - ownColours_.begin());
    if (code > UINT8_MAX) throw SourceError({symbols_.file}, "the symbols have too many colours");
    return static_cast<std::uint8_t>(code);
  }

  YamlNode symbolCodes_;
  YamlNode style_;
  const Drawing& symbols_;
  Typeface typeface_;
  std::vector<std::uint16_t> ownColours_;
};

}  // namespace

char32_t CharacterOfCode(int code) { return MeaningOf(code).first; }

std::vector<Asset> MakeGlyphStrips(const std::filesystem::path& source, Workshop& workshop) {
  const std::string text = ReadText(source);
  const YamlNode fonts = YamlNode::Parse(text, source);
  fonts.AllowKeys({"typeface", "drawing", "symbols", "strips"});
  const Drawing& symbols = workshop.drawings.Get(fonts["drawing"].Text(), fonts["drawing"].Where());

  std::vector<Asset> strips(std::size(kFontStrips));
  // The list has its full size beforehand and each task writes only its own place, so the tasks
  // need no lock and the order does not depend on which ends first.
  ForEachInParallel(strips.size(), [&](size_t index) {
    const int id = static_cast<int>(kFontStrips[index]);
    const GlyphTable table = MakeGlyphTable(kFontStrips[index]);
    const YamlNode style = fonts["strips"][std::to_string(id)];
    Digest key;
    // The key takes in the whole text of the description, so a change to one strip's style
    // repaints all of them.
    key.Add(kCacheEdition).Add(text).Add(symbols.digest).Add(id).Add(table.lineHeight);
    // The place of each glyph counts too, since moving one changes the picture even when the
    // sources stay the same.
    for (const SGlyphMetric& glyph : table.glyphs)
      key.Add(glyph.code).Add(glyph.first).Add(glyph.end);
    const auto paint = [&] {
      return Cache::Records{StripPainter(fonts, style, symbols).Paint(table)};
    };
    // The painter makes a single record, hence the first one here.
    strips[index] = {
        .id = id, .place = style.Where(), .data = workshop.cache.Fetch(key, paint).at(0)};
  });
  return strips;
}

}  // namespace pack
