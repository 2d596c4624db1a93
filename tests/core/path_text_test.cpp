#include "core/text/path_text.h"

#include <gtest/gtest.h>

#include <string_view>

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

}  // namespace
