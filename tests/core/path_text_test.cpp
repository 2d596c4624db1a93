#include "core/text/path_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "graphics/font/glyph_table.h"
#include "pack/font/glyph_strips.h"

namespace {

// The game's letters are one byte each: é is 0xE9 and Š 0x8A, as the fonts draw them.
TEST(PathTextTest, ShowsWhatTheLettersLackAsTheDesktopsBoxDoes) {
  const struct {
    const char* what;
    std::string_view path;
    std::string_view shown;
  } kCases[] = {
      {"ASCII", "/home/u/saves_2 (old)", "/home/u/saves_2 (old)"},
      {"an accented letter", "/home/Ren\xC3\xA9", "/home/Ren\xE9"},
      {"a letter whose code is not that of Unicode", "/m\xC5\xA0/\xC5\x93", "/m\x8A/\x9C"},
      {"bytes that begin no character, beside a letter", "odd-\xFF\xFE-\xC3\xA9",
       "odd-\\xFF\\xFE-\xE9"},
      {"a character cut short at the very end", "/a\xC3", "/a\\xC3"},
      {"a letter that the fonts lack", "/\xE4\xB8\xAD/x", "/\\xE4\\xB8\\xAD/x"},
      {"signs that the fonts lack", "/a#b~c", "/a\\x23b\\x7Ec"},
      // Their codes are the large digits, the scroll and the wand.
      {"characters whose codes are symbols", "\xC2\xA0\xC2\xA9\xC2\xB5",
       "\\xC2\\xA0\\xC2\\xA9\\xC2\\xB5"},
      {"an overlong form", "/\xE0\x80\xAF", "/\\xE0\\x80\\xAF"},
      {"a code beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"a control", "a\tb\x7F", "a\\x09b\\x7F"},
      {"a backslash of the path's own", "C:\\games", "C:\\games"},
      {"a backslash before what reads as a form", "/\\xFF/\\\xFF", "/\\\\xFF/\\\\\\xFF"},
  };
  for (const auto& [what, path, shown] : kCases) {
    EXPECT_EQ(PathAsGameText(path), shown) << what;
  }
}

// Both ways round: each letter's code has the glyph that the packer draws from that letter, and
// each glyph that the fonts of the game's texts all have is the letter that it shows, but for the
// controls and the symbols drawn for µ and ¶ (the scroll and the wand).
TEST(PathTextTest, TheLettersAreThoseThatTheFontsOfTextsAllShow) {
  const GlyphTable tables[] = {MakeGlyphTable(FontStrip::Small), MakeGlyphTable(FontStrip::Medium),
                               MakeGlyphTable(FontStrip::Large)};
  const auto inEveryFont = [&](int code) {
    return std::ranges::all_of(tables, [&](const GlyphTable& table) {
      return std::ranges::find(table.glyphs, code, &SGlyphMetric::code) != table.glyphs.end();
    });
  };
  for (char32_t character = 0; character < 0x3000; ++character) {
    if (const auto code = GameLetterOf(character)) {
      EXPECT_EQ(pack::CharacterOfCode(static_cast<unsigned char>(*code)), character)
          << static_cast<int>(character);
    }
  }
  for (int code = 0; code <= UINT8_MAX; ++code) {
    const char32_t character = pack::CharacterOfCode(code);
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    if (!inEveryFont(code) || control || character == U'µ' || character == U'¶') continue;
    const auto letter = GameLetterOf(character);
    ASSERT_TRUE(letter) << code;
    // A number glyph shows a digit whose letter is the digit's own code.
    EXPECT_EQ(pack::CharacterOfCode(static_cast<unsigned char>(*letter)), character) << code;
  }
}

}  // namespace
