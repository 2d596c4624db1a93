/*
 * Works out which columns of a strip belong to which character. Seven glyphs per strip have fixed
 * columns; the others are laid out from the left in ascending code order, each as wide as its
 * width group says, and step over the fixed ones. Since a free glyph starts where the previous
 * free one ended, changing one width or adding one code can move every later free glyph, and a
 * strip picture drawn for the old table no longer matches.
 */
#include "graphics/font/glyph_table.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Both ends belong to the range, so a single code is written with the same number twice.
struct CodeRange {
  int first;
  int last;
};

constexpr CodeRange kPlainCodes[] = {{32, 59}, {61, 61}, {63, 63}, {65, 90}, {97, 122}, {128, 128}};

// The backslash is there for the form in which a path shows its odd bytes ("\xFF").
constexpr CodeRange kCommonCodes[] = {{9, 9},     {11, 12},   {14, 29},   {32, 34},  {37, 37},
                                      {39, 41},   {43, 90},   {92, 92},   {95, 95},  {97, 122},
                                      {130, 135}, {145, 148}, {160, 169}, {176, 182}};

constexpr CodeRange kAccentedCodes[] = {{138, 138}, {140, 143}, {154, 154}, {156, 159},
                                        {170, 170}, {175, 175}, {185, 186}, {188, 188},
                                        {191, 214}, {216, 246}, {248, 254}};

constexpr int kCodeOnlyInLarge = 190;

// The glyphs whose columns are the same in every main database.
struct StripFacts {
  int lineHeight;
  // In character order, not column order, so a search for free columns cannot stop at the first
  // glyph that lies further right.
  std::array<SGlyphMetric, 7> pinned;
};

// clang-format off
constexpr StripFacts kStrips[] = {
    {15, {{{' ', 662, 664}, {'0', 580, 589}, {'A', 194, 202}, {'a', 0, 6}, {'i', 60, 62},
           {'m', 82, 90}, {'W', 453, 466}}}},
    {16, {{{' ', 0, 4}, {'0', 134, 142}, {'A', 427, 437}, {'a', 223, 231}, {'i', 289, 291},
           {'m', 309, 321}, {'W', 663, 679}}}},
    {18, {{{' ', 662, 665}, {'0', 580, 589}, {'A', 194, 205}, {'a', 0, 8}, {'i', 60, 62},
           {'m', 82, 93}, {'W', 453, 469}}}},
    {20, {{{' ', 1721, 1726}, {'0', 703, 713}, {'A', 235, 249}, {'a', 1, 9}, {'i', 72, 76},
           {'m', 99, 112}, {'W', 547, 569}}}},
    {26, {{{' ', 1639, 1647}, {'0', 914, 927}, {'A', 305, 324}, {'a', 1, 12}, {'i', 94, 99},
           {'m', 129, 146}, {'W', 711, 740}}}},
};
// clang-format on

// The widths of all other glyphs, which are free to be tuned; their columns follow from them.
struct WidthGroup {
  std::string_view characters;
  // One width per row of kStrips, in the same order; the two are read with the same index.
  std::array<uint8_t, std::size(kStrips)> widths;  // Small, Plain, Medium, Large, Huge
};

// Searched from the top, and the first group that holds the character decides, so a character
// listed twice would take its widths from the earlier group.
constexpr WidthGroup kWidthGroups[] = {
    {"l!'", {2, 2, 2, 3, 4}},
    {"I", {2, 2, 2, 4, 5}},
    {".:,;", {2, 3, 3, 3, 4}},
    {"j", {3, 3, 3, 4, 6}},
    {"ft()-\xEC\xED\xEE\xEF\xCC\xCD\xCE\xCF", {4, 4, 4, 5, 6}},
    {"r\"/\\", {4, 5, 5, 5, 7}},
    {"1", {4, 4, 4, 5, 6}},
    {"sJ\x9A", {5, 6, 6, 7, 9}},
    {"c\xE7", {6, 6, 6, 7, 10}},
    {"bdeghknopquvxyzL?\x9E\xBF\xDF\xE8\xE9\xEA\xEB\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA\xFB\xFC"
     "\xFD\xFE",
     {6, 7, 7, 8, 11}},
    {"w\xE6\x9C", {9, 10, 10, 12, 15}},
    {"EFPS23456789+<=>_\xC8\xC9\xCA\xCB\xDE\x8A", {7, 8, 8, 9, 12}},
    {"BHKRZ\x8E", {8, 9, 9, 10, 14}},
    {"DTUY\xD0\xD9\xDA\xDB\xDC\xDD\x9F", {8, 10, 10, 11, 15}},
    {"CGNVX\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xD1", {9, 10, 10, 12, 16}},
    {"OQ\xD2\xD3\xD4\xD5\xD6\xD8", {9, 11, 11, 12, 16}},
    {"M%@&\xC6\x8C", {11, 13, 13, 14, 19}},
    // The small digits and their K, M, B, %, - and +.
    {"\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x1A\x1D", {6, 6, 7, 8, 9}},
    {"\x19\x1B", {8, 8, 10, 11, 13}},
    {"\x1C", {3, 3, 4, 5, 6}},
    // The large ones.
    {"\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\x82\x84\x87", {7, 7, 8, 9, 12}},
    {"\x83\x85", {9, 9, 11, 13, 17}},
    {"\x86", {4, 4, 5, 6, 8}},
    {"\x09", {9, 9, 11, 12, 16}},
    {"\x0B\x0C", {2, 2, 3, 4, 5}},
    {"\x91\x92\x93", {13, 13, 15, 17, 22}},
    {"\x94", {5, 5, 6, 7, 9}},
};
// Used for characters that no group lists, so a code added to the ranges gets a width even without
// a group.
constexpr WidthGroup kOtherWidths = {"", {6, 8, 8, 9, 12}};

int FreeWidth(int code, size_t stripIndex) {
  const auto* group = std::ranges::find_if(kWidthGroups, [&](const WidthGroup& candidate) {
    // The cast turns codes above 127 into the same char value as the escapes in the groups,
    // whether or not char is signed.
    return candidate.characters.find(static_cast<char>(code)) != std::string_view::npos;
  });
  return (group == std::end(kWidthGroups) ? kOtherWidths : *group).widths[stripIndex];
}

bool InRanges(std::span<const CodeRange> ranges, int code) {
  return std::ranges::any_of(
      ranges, [&](const CodeRange& range) { return code >= range.first && code <= range.last; });
}

// The plain strip has a list of its own. The others share the common codes, and the largest goes
// without the accented ones.
bool HasGlyph(FontStrip strip, int code) {
  if (strip == FontStrip::Plain) return InRanges(kPlainCodes, code);
  if (code == kCodeOnlyInLarge) return strip == FontStrip::Large;
  return InRanges(kCommonCodes, code) ||
         (strip != FontStrip::Huge && InRanges(kAccentedCodes, code));
}

// The first column from `column` on where `width` columns touch no pinned glyph.
int FindRoom(const StripFacts& facts, int column, int width) {
  for (const SGlyphMetric& pinned : facts.pinned) {
    // Ends are exclusive, so a glyph may touch a pinned one without overlapping it.
    if (column < pinned.end && column + width > pinned.first) {
      // The new column may collide with a pinned glyph that was already checked, so the search
      // starts over. It comes to an end because each restart moves further right. In the Small
      // strip, code 9 is 9 wide: from column 0 it hits 'a' at 0 to 6, and from 6 it fits, taking 6
      // to 15.
      return FindRoom(facts, pinned.end, width);
    }
  }
  return column;
}

}  // namespace

GlyphTable MakeGlyphTable(FontStrip strip) {
  // Relies on the strip ids being consecutive and on kStrips having their order: Plain, 3011,
  // minus 3010 selects row 1.
  const size_t stripIndex = static_cast<size_t>(strip) - static_cast<size_t>(FontStrip::Small);
  const StripFacts& facts = kStrips[stripIndex];
  GlyphTable table{facts.lineHeight};
  int column = 0;
  // The counter is an int because an 8-bit one would wrap after 255 and never end the loop.
  // Ascending codes also give the table its promised order.
  for (int code = 0; code <= UINT8_MAX; ++code) {
    if (!HasGlyph(strip, code)) continue;
    const auto* pinned = std::ranges::find(facts.pinned, code, &SGlyphMetric::code);
    if (pinned != facts.pinned.end()) {
      // A pinned glyph leaves `column` alone, so the next free glyph goes on from the last free
      // one.
      table.glyphs.push_back(*pinned);
    } else {
      const int width = FreeWidth(code, stripIndex);
      const int first = FindRoom(facts, column, width);
      // Columns skipped in front of a pinned glyph stay unused, even if a narrower glyph that
      // comes later would fit there.
      column = first + width;
      table.glyphs.push_back({static_cast<uint8_t>(code), static_cast<uint16_t>(first),
                              static_cast<uint16_t>(column)});
    }
    // The glyph with the highest code need not be the rightmost, as pinned glyphs can lie beyond
    // the free ones, so the maximum is kept.
    table.stripWidth = std::max<int>(table.stripWidth, table.glyphs.back().end);
  }
  return table;
}
