#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Functions on texts of 8-bit characters. Characters are unsigned, and case folding touches only
// the letters A to Z. Copying, appending and measuring are std::string's own business.

inline constexpr int kNotFound = -1;

char CharToLower(char c);
char CharToUpper(char c);
[[nodiscard]] std::string TextToLower(std::string_view text);

// The comparisons answer 0 for equal texts, else the difference of the first unequal bytes. A view
// without data is "no text": it sorts last and equals nothing, not even another of its kind.
int CompareText(std::string_view a, std::string_view b);
// A count of 0 compares the whole texts.
int CompareTextN(std::string_view a, std::string_view b, int count);
// The difference is that of the unfolded bytes, so these two give no order to sort by.
int CompareTextNoCase(std::string_view a, std::string_view b);
int CompareTextNoCaseN(std::string_view a, std::string_view b, int count);
// Records store "no text" as an empty one; this makes such a field compare as "no text".
std::string_view NullIfEmpty(std::string_view text);

// The searches answer a position or kNotFound. An empty wanted text is never found.
int TextFind(std::string_view text, std::string_view wanted);
int TextFindNoCase(std::string_view text, std::string_view wanted);
int TextFindChar(std::string_view text, char wanted);
int TextFindCharNoCase(std::string_view text, char wanted);

// Occurrences are taken from left to right and do not overlap.
int CountOccurrences(std::string_view text, std::string_view wanted);
int CountOccurrencesNoCase(std::string_view text, std::string_view wanted);

// What is put in is not searched again.
void ReplaceAllText(std::string& text, std::string_view old, std::string_view replacement);
void ReplaceAllTextNoCase(std::string& text, std::string_view old, std::string_view replacement);

// Leading blanks, a sign, then digits up to the first other character. Overflow wraps.
int32_t TextToInt(std::string_view text);
int16_t TextToInt16(std::string_view text);
std::string IntToText(int32_t value);
std::string UIntToText(uint32_t value);
// The byte that the first two characters spell in hexadecimal.
uint8_t HexPairToByte(std::string_view text);

// "an" before a vowel, else "a".
std::string_view ArticleFor(std::string_view word);
