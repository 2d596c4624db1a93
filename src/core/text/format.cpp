/*
 * Expands a printf-like format against a list of already wrapped arguments. VPrintText walks the
 * format once, copying plain characters and handing the rest of the view to TakeConversion at each
 * percent sign. The Take helpers shorten that same view, so what they consume is never seen again
 * by the loop. Apply then has the argument turn itself into text, and cuts and pads the result.
 */
#include "core/text/format.h"

#include <algorithm>
#include <optional>

#include "core/text/text.h"

namespace {

struct Conversion {
  bool leftJustified = false;
  char fill = ' ';
  bool plusSign = false;
  int width = 0;
  int precision = 0;
  char letter = '\0';
};

bool Take(std::string_view& format, char c) {
  if (!format.starts_with(c)) return false;
  format.remove_prefix(1);
  return true;
}

int TakeNumber(std::string_view& format) {
  // With no digits in front this is empty and reads as 0, so a missing width or precision means
  // none.
  const std::string_view digits = format.substr(0, format.find_first_not_of("0123456789"));
  format.remove_prefix(digits.size());
  return TextToInt16(digits);
}

std::optional<Conversion> TakeConversion(std::string_view& format) {
  Conversion conversion;
  // Each flag is tried once and in this order: "%-05d" parses, while "%0-5d" finds no letter after
  // the 0 and yields nothing.
  conversion.leftJustified = Take(format, '-');
  if (Take(format, '0')) conversion.fill = '0';
  conversion.plusSign = Take(format, '+');
  conversion.width = TakeNumber(format);
  if (Take(format, '.')) conversion.precision = TakeNumber(format);
  Take(format, 'l');
  for (const char letter : {'c', 'd', 's', 'u'}) {
    if (Take(format, letter)) {
      conversion.letter = letter;
      return conversion;
    }
  }
  return std::nullopt;
}

std::string Apply(const Conversion& conversion, const FormatArgument& argument) {
  std::string text = argument.Convert(conversion.letter, conversion.plusSign);
  // The cut applies to numbers too: 1234 under "%.2d" gives "12". A precision of 0 cuts nothing.
  if (conversion.precision > 0) text = text.substr(0, conversion.precision);
  const int fillCount = std::max(0, conversion.width - static_cast<int>(text.size()));
  // Filling on the right uses the same character, so 42 under "%-05d" becomes "42000".
  return text.insert(conversion.leftJustified ? text.size() : 0, fillCount, conversion.fill);
}

}  // namespace

std::string FormatArgument::Convert(char conversion, bool plusSign) const {
  if (const auto* text = std::get_if<std::string_view>(&value_)) return std::string(*text);
  const uint32_t bits = std::get<uint32_t>(value_);
  if (conversion == 'u') return UIntToText(bits);
  if (conversion == 'c') {
    const char c = static_cast<char>(bits);
    // A zero character adds nothing, which keeps a zero byte out of the result.
    return c == '\0' ? std::string() : std::string(1, c);
  }
  const auto number = static_cast<int32_t>(bits);
  return (plusSign && number > 0 ? "+" : "") + IntToText(number);
}

std::string VPrintText(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string result;
  while (!format.empty()) {
    const char c = format.front();
    format.remove_prefix(1);
    // Take runs only after a percent sign, so "%%" loses its second character here and one is
    // copied.
    if (c != '%' || Take(format, '%')) {
      result += c;
      continue;
    }
    const std::optional<Conversion> conversion = TakeConversion(format);
    if (!conversion || arguments.empty()) break;
    result += Apply(*conversion, arguments.front());
    arguments = arguments.subspan(1);
  }
  return result;
}
