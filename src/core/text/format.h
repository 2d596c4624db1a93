#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// One argument of the formatter: a text, or a number cut to 32 bits.
class FormatArgument {
 public:
  template <std::integral T>
  explicit FormatArgument(T number) : value_(static_cast<uint32_t>(number)) {}
  explicit FormatArgument(std::string_view text) : value_(text) {}
  explicit FormatArgument(const char* text) : value_(std::string_view(text ? text : "")) {}

  // What `conversion` (c, d, s or u) makes of it. A text is shown as it is under any of them, and
  // a number under s as under d.
  std::string Convert(char conversion, bool plusSign) const;

 private:
  std::variant<uint32_t, std::string_view> value_;
};

// The game's formatter. It knows %c, %d, %s, %u and %%; the flags -, 0 and + in that order; a
// width, a precision and an ignored l. Fill characters stand before the sign ("00-42"). Any other
// conversion, or one without an argument, ends the text there.
std::string VPrintText(std::string_view format, std::span<const FormatArgument> arguments);

template <typename... Arguments>
[[nodiscard]] std::string FormatText(std::string_view format, const Arguments&... arguments) {
  const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
  return VPrintText(format, list);
}
