#include "core/text/path_text.h"

#include <algorithm>
#include <iterator>

#include "platform/escaped_text.h"

namespace {

struct LetterRange {
  char32_t first;
  char32_t last;
};

// The characters whose code is their own. The other codes below 256 are symbols (the coin, the
// number glyphs, the keyboard's keys, the scroll and the wand) or have no glyph in every font.
constexpr LetterRange kLettersOfTheirOwnCode[] = {
    {0x20, 0x22}, {0x25, 0x25}, {0x27, 0x29}, {0x2B, 0x5A}, {0x5C, 0x5C},
    {0x5F, 0x5F}, {0x61, 0x7A}, {0xAA, 0xAA}, {0xAF, 0xB4}, {0xB9, 0xBA},
    {0xBC, 0xBC}, {0xBF, 0xD6}, {0xD8, 0xF6}, {0xF8, 0xFE},
};

struct OtherLetter {
  char32_t character;
  char code;
};

// The letters whose codes are not those of Unicode.
constexpr OtherLetter kOtherLetters[] = {
    {U'Š', '\x8A'}, {U'Œ', '\x8C'}, {U'Ž', '\x8E'}, {U'š', '\x9A'},
    {U'œ', '\x9C'}, {U'ž', '\x9E'}, {U'Ÿ', '\x9F'},
};

std::optional<std::string> AsGameLetter(char32_t character, std::string_view /*bytes*/) {
  const auto code = GameLetterOf(character);
  if (!code) return std::nullopt;
  return std::string(1, *code);
}

}  // namespace

std::optional<char> GameLetterOf(char32_t character) {
  if (std::ranges::any_of(kLettersOfTheirOwnCode, [&](const LetterRange& range) {
        return character >= range.first && character <= range.last;
      })) {
    return static_cast<char>(character);
  }
  const auto* other = std::ranges::find(kOtherLetters, character, &OtherLetter::character);
  if (other == std::end(kOtherLetters)) return std::nullopt;
  return other->code;
}

std::string PathAsGameText(std::string_view path) { return EscapeText(path, AsGameLetter); }
