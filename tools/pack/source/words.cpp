/*
 * Cuts texts into words and converts numbers both ways. WordsAndRanges builds on the rest: Words
 * finds the candidates, ParseNumber reads the two ends of a range, and NumberText writes the
 * numbers between them.
 */
#include "pack/source/words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace pack {

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one piece makes an empty text give one empty piece, and "a," give "a" and an
  // empty one.
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::vector<std::string> Words(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
    // The last word has no blank after it; min turns npos into the text's end.
    const size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kBlanks, end);
  }
  return words;
}

std::vector<std::string> WordsAndRanges(std::string_view text) {
  std::vector<std::string> words;
  for (const std::string& word : Words(text)) {
    const size_t dots = word.find("..");
    const bool hasDots = dots != std::string::npos;
    const auto first = hasDots ? ParseNumber(word.substr(0, dots)) : std::nullopt;
    const auto last = hasDots ? ParseNumber(word.substr(dots + 2)) : std::nullopt;
    // Dots between other things than numbers are left alone: "a..b" stays one word.
    if (!first || !last) {
      words.push_back(word);
      continue;
    }
    // Steps by one from the first number, so 2.5..4 gives 2.5 and 3.5.
    for (int step = 0; *first + step <= *last; ++step) words.push_back(NumberText(*first + step));
  }
  return words;
}

std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number, std::chars_format::fixed);
  // The fixed format stops at an exponent, so "1e3" is refused for its rest. from_chars accepts
  // "inf" and "nan", which isfinite refuses.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string NumberText(double number) {
  constexpr int kDecimals = 4;
  std::array<char, 320> buffer{};  // Holds the largest double.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                    std::chars_format::fixed, kDecimals);
  std::string text(buffer.data(), result.ptr);
  // The text has a decimal point here, which stops the erasing: 100 goes from "100.0000" to "100."
  // to "100", and 2.5 ends as "2.5".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  // A tiny negative such as -0.00001 rounds to "-0.0000" and would end as "-0".
  return text == "-0" ? "0" : text;
}

bool IsCodeName(std::string_view name) {
  // isalnum is undefined for negative values, which a plain char can have.
  const auto isAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  return !name.empty() && std::isalpha(static_cast<unsigned char>(name[0])) != 0 &&
         std::ranges::all_of(name, isAlnum);
}

std::string ConstantName(std::string_view name) {
  std::string constant = "k" + std::string(name);
  if (constant.size() > 1) {
    constant[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(constant[1])));
  }
  return constant;
}

}  // namespace pack
