/*
 * Finds the text for an error by using its number as an index, so the texts must stand in the
 * order of the enumerators.
 */
#include "script/language/script_error.h"

#include <array>
#include <cstddef>

namespace {

constexpr auto kErrorTexts = std::to_array<std::string_view>({
    "no error",
    "invalid token",
    "end of string",
    "empty prog",
    "lvalue required",
    "( required",
    "unexpected ;",
    "unexpected )",
    "empty func",
    "unexpected }",
    "else without if",
    "unexpected end of file",
    "not an object",
    "object method required",
    "properties aren't supported",
    "invalid method",
    "invalid define",
    "not implemented",
    "parameter required",
    "rvalue required",
    "return",
    "error in method",
    "unenclosed block(s)",
    "invalid close block(s)",
    "Invalid number of arguments.",
});
// Catches a missing text at compile time as long as InvalidArgumentCount stays last, but not two
// texts that have changed places.
static_assert(kErrorTexts.size() == static_cast<size_t>(ScriptError::InvalidArgumentCount) + 1);

}  // namespace

std::string_view GetErrorText(ScriptError error) {
  const auto index = static_cast<size_t>(error);
  // A number outside the table gets the general text.
  return index < kErrorTexts.size() ? kErrorTexts[index] : "Unknown error";
}
