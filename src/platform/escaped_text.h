#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How a box that has a way to show only some characters shows a text that should be UTF-8 but
// need not be, a path most often, so that no byte is lost and no two texts show alike. The
// desktop's box and the game's own boxes show paths so, each with the characters it has.

// Whether the byte continues a UTF-8 character rather than beginning one.
constexpr bool IsUtf8Continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The bytes in which a box shows a character, given with the bytes that it takes in UTF-8;
// nothing when the box has no way to show it.
using CharacterForm = std::optional<std::string> (*)(char32_t character, std::string_view bytes);

// Each character that `form` shows takes its form. Every other one, and each byte that is no part
// of a UTF-8 character (overlong forms, surrogates and codes beyond U+10FFFF included), shows as
// "\xFF", one form for each of its bytes. A backslash that the box shows as itself is doubled
// where what follows it is shown beginning with a backslash or an "x", and only there.
std::string EscapeText(std::string_view text, CharacterForm form);

// The bytes that the form of EscapeText at the start of a shown text takes: 4 for "\xFF", 2 for a
// doubled backslash, 0 where the text begins with neither. A text is never to be cut inside one.
size_t EscapedFormLength(std::string_view shown);
