#pragma once

#include <optional>
#include <string>
#include <string_view>

// Paths in the game's own texts. The system gives a path in UTF-8, or in bytes that are not; the
// game's letters are one byte each, in codes of their own.

// The game's code of a character that its letters have, in every font that its texts are written
// in; nothing for any other.
std::optional<char> GameLetterOf(char32_t character);

// A path as the game's boxes show it, the way the player would type it: each character that the
// game's letters have as itself, and every other one, and each byte that is no part of a UTF-8
// character, as "\xFF", as the desktop's box shows it (EscapeText).
std::string PathAsGameText(std::string_view path);
