#pragma once

#include <cstdint>
#include <string>

// The font's coin, which follows every amount of money.
inline constexpr char kCoinGlyph = '\x09';

// Up to 9999 in full, above that shortened to "12K", "12M" or "4B".
std::string FormatBigNumber(std::uint32_t value);

// The text with its numbers in the fonts' small or large number glyphs: the digits, a sign before
// a digit, and a K, M, B or % after a digit or a closing bracket. The length stays the same.
[[nodiscard]] std::string ToNumberGlyphs(std::string text);
[[nodiscard]] std::string ToNumberGlyphsLarge(std::string text);

// The amount followed by the coin.
std::string GoldText(std::int64_t gold);

// A weight in hundredths with one decimal, cut off: 1299 is "12.9".
std::string WeightText(int hundredths);
