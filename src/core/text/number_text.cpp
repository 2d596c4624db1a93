/*
 * Shortens large amounts and moves number characters to the codes of the fonts' number glyphs.
 * Both glyph functions share Rewrite and differ only in the table of first codes they pass.
 */
#include "core/text/number_text.h"

#include <string_view>
#include <utility>

namespace {

// The first code of each run of glyphs in one size.
struct NumberGlyphs {
  int digits;
  int units;
  int signs;
};

constexpr NumberGlyphs kSmallGlyphs{0x0E, 0x18, 0x1C};
constexpr NumberGlyphs kLargeGlyphs{0xA0, 0x82, 0x86};
// The position in this string and the next is the offset from the run's first code, so the order
// must match the font: a small '%' is 0x18 + 3 = 0x1B.
constexpr std::string_view kUnits = "KMB%";
constexpr std::string_view kSigns = "-+";

struct Magnitude {
  std::uint32_t from;
  std::uint32_t divisor;
  char unit;
};

// Largest first, because the first match wins. Thousands start at 10'000 but divide by 1'000, so
// 9999 stays whole and 12'999 becomes "12K".
constexpr Magnitude kMagnitudes[] = {
    {1'000'000'000, 1'000'000'000, 'B'}, {1'000'000, 1'000'000, 'M'}, {10'000, 1'000, 'K'}};

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

std::string Rewrite(std::string text, const NumberGlyphs& glyphs) {
  bool afterNumber = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const std::size_t sign = kSigns.find(c);
    const std::size_t unit = kUnits.find(c);
    if (IsDecimalDigit(c)) {
      text[i] = static_cast<char>(glyphs.digits + (c - '0'));
    } else if (sign != std::string_view::npos && IsDecimalDigit(text[i + 1])) {
      // The character looked at ahead is not rewritten yet, and behind the last one std::string
      // has a zero, so a trailing sign stays as it is.
      text[i] = static_cast<char>(glyphs.signs + static_cast<int>(sign));
    } else if (unit != std::string_view::npos && afterNumber) {
      text[i] = static_cast<char>(glyphs.units + static_cast<int>(unit));
    }
    // Judged by the original character, since text[i] may already hold a glyph code. A unit clears
    // it: in "5KM" only the K changes.
    afterNumber = IsDecimalDigit(c) || c == ')';
  }
  return text;
}

}  // namespace

std::string FormatBigNumber(std::uint32_t value) {
  for (const Magnitude& magnitude : kMagnitudes) {
    if (value >= magnitude.from) return std::to_string(value / magnitude.divisor) + magnitude.unit;
  }
  return std::to_string(value);
}

std::string ToNumberGlyphs(std::string text) { return Rewrite(std::move(text), kSmallGlyphs); }

std::string ToNumberGlyphsLarge(std::string text) { return Rewrite(std::move(text), kLargeGlyphs); }

std::string GoldText(std::int64_t gold) { return std::to_string(gold) + kCoinGlyph; }

std::string WeightText(int hundredths) {
  return std::to_string(hundredths / 100) + '.' + std::to_string(hundredths % 100 / 10);
}
