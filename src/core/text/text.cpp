/*
 * Compares, searches, replaces and converts byte texts without changing the views it is given. The
 * variants that ignore case fold whole copies or single characters and then use the same code as
 * the exact ones. Searching, counting and replacing all rest on TextFind, and so share its rule
 * for an empty wanted text.
 */
#include "core/text/text.h"

#include <algorithm>

namespace {

constexpr char kCaseDistance = 'a' - 'A';

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Unfolded(char c) { return c; }

char CharOrEnd(std::string_view text, size_t position) {
  // The zero past the end makes a shorter text differ from a longer one that begins with it, and
  // sort before it.
  return position < text.size() ? text[position] : '\0';
}

int Compare(std::string_view a, std::string_view b, int count, char (*fold)(char)) {
  if (a.data() == nullptr) return 1;
  if (b.data() == nullptr) return -1;
  for (int i = 0;;) {
    const char left = CharOrEnd(a, i);
    const char right = CharOrEnd(b, i);
    if (fold(left) != fold(right)) return static_cast<uint8_t>(left) - static_cast<uint8_t>(right);
    // The count is tested after the step, when i is at least 1, so a count of 0 never stops the
    // loop. A zero byte ends the comparison even inside a view.
    if (left == '\0' || ++i == count) return 0;
  }
}

int Position(size_t found) {
  return found == std::string_view::npos ? kNotFound : static_cast<int>(found);
}

// `haystack` is `text` as it is to be searched, which may be a folded copy.
std::string Replaced(std::string_view text, std::string_view haystack, std::string_view old,
                     std::string_view replacement) {
  // Folding keeps the length, so a position in the haystack also holds in the text. Replacing "x"
  // by "yy" in "aXbx" without case searches "axbx", copies "a" and "b" from the text and gives
  // "ayybyy".
  std::string result;
  size_t from = 0;
  for (int found; (found = TextFind(haystack.substr(from), old)) != kNotFound;) {
    result.append(text.substr(from, found)).append(replacement);
    from += found + old.size();
  }
  return result.append(text.substr(from));
}

int HexDigit(char c) {
  constexpr int kValueOfA = 10;
  if (IsUpper(c) || IsLower(c)) return CharToLower(c) - 'a' + kValueOfA;
  return c - '0';
}

}  // namespace

char CharToLower(char c) { return IsUpper(c) ? static_cast<char>(c + kCaseDistance) : c; }
char CharToUpper(char c) { return IsLower(c) ? static_cast<char>(c - kCaseDistance) : c; }

std::string TextToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), CharToLower);
  return result;
}

int CompareText(std::string_view a, std::string_view b) { return CompareTextN(a, b, 0); }

int CompareTextN(std::string_view a, std::string_view b, int count) {
  return Compare(a, b, count, Unfolded);
}

int CompareTextNoCase(std::string_view a, std::string_view b) {
  return CompareTextNoCaseN(a, b, 0);
}

int CompareTextNoCaseN(std::string_view a, std::string_view b, int count) {
  return Compare(a, b, count, CharToLower);
}

std::string_view NullIfEmpty(std::string_view text) {
  return text.empty() ? std::string_view() : text;
}

int TextFind(std::string_view text, std::string_view wanted) {
  // std::string_view would find an empty text at 0, and the loops that step by the length of the
  // match would then never advance.
  return wanted.empty() ? kNotFound : Position(text.find(wanted));
}

int TextFindNoCase(std::string_view text, std::string_view wanted) {
  // The folded copies live until the search returns, and the answer is a position, not a view into
  // them.
  return TextFind(TextToLower(text), TextToLower(wanted));
}

int TextFindChar(std::string_view text, char wanted) { return TextFind(text, {&wanted, 1}); }

int TextFindCharNoCase(std::string_view text, char wanted) {
  return TextFindNoCase(text, {&wanted, 1});
}

int CountOccurrences(std::string_view text, std::string_view wanted) {
  int count = 0;
  for (int found; (found = TextFind(text, wanted)) != kNotFound; ++count) {
    // Stepping over the whole match makes "aa" count twice in "aaaa", not three times.
    text.remove_prefix(found + wanted.size());
  }
  return count;
}

int CountOccurrencesNoCase(std::string_view text, std::string_view wanted) {
  return CountOccurrences(TextToLower(text), TextToLower(wanted));
}

void ReplaceAllText(std::string& text, std::string_view old, std::string_view replacement) {
  // The result is complete before it is assigned, so the other two views may point into the text
  // itself.
  text = Replaced(text, text, old, replacement);
}

void ReplaceAllTextNoCase(std::string& text, std::string_view old, std::string_view replacement) {
  text = Replaced(text, TextToLower(text), TextToLower(old), replacement);
}

int32_t TextToInt(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // Unsigned, because signed overflow would be undefined. It also lets "-2147483648" through: its
  // digits fit, and 0 minus them gives the lowest int32_t.
  uint32_t value = 0;
  for (const char c : text) {
    if (!IsDigit(c)) break;
    value = value * 10 + (c - '0');
  }
  return static_cast<int32_t>(negative ? 0 - value : value);
}

// Keeps the low 16 bits: "70000" becomes 4464.
int16_t TextToInt16(std::string_view text) { return static_cast<int16_t>(TextToInt(text)); }

std::string IntToText(int32_t value) { return std::to_string(value); }
std::string UIntToText(uint32_t value) { return std::to_string(value); }

uint8_t HexPairToByte(std::string_view text) {
  // "1F" gives 1 * 16 + 15 = 31.
  return static_cast<uint8_t>(HexDigit(CharOrEnd(text, 0)) * 16 + HexDigit(CharOrEnd(text, 1)));
}

std::string_view ArticleFor(std::string_view word) {
  // An empty word yields the zero character, which is not in the list, and so gets "a".
  return TextFindChar("aeiouAEIOU", CharOrEnd(word, 0)) == kNotFound ? "a" : "an";
}
