/*
 * Checks how numbers are shortened, by cutting and not rounding (999,999 gives 999K), and how
 * their characters become glyph codes.
 */
#include "core/text/number_text.h"

#include <gtest/gtest.h>

#include <utility>

TEST(NumberTextTest, BigNumbersAreShortenedFromTenThousandOn) {
  const std::pair<uint32_t, const char*> cases[] = {
      {0, "0"},          {9'999, "9999"},       {10'000, "10K"},       {999'999, "999K"},
      {1'000'000, "1M"}, {999'999'999, "999M"}, {1'000'000'000, "1B"}, {4'294'967'295, "4B"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatBigNumber(value), text);
}

TEST(NumberTextTest, SignsAndUnitsBecomeGlyphsOnlyBesideNumbers) {
  EXPECT_EQ(ToNumberGlyphs("-5%"), "\x1C\x13\x1B");
  EXPECT_EQ(ToNumberGlyphs("(5)K +0M"), "(\x13)\x18 \x1D\x0E\x19");
  // The first K follows no number and the B follows a unit, so both stay letters; only the 1K
  // between becomes glyphs.
  EXPECT_EQ(ToNumberGlyphs("K9 Block-Magic 1KB-"),
            "K\x17 Block-Magic \x0F\x18"
            "B-");
  EXPECT_EQ(ToNumberGlyphsLarge("+19B -2%"), "\x87\xA1\xA9\x84 \x86\xA2\x85");
}
