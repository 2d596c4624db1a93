#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How much text a box holds: its lines, and the characters to a line.
struct BoxShape {
  size_t columns = 0;
  size_t lines = 0;
};

// Breaks a text into the lines of a box that draws in a font of one width. The text's own line
// breaks stay; blanks break its words, and a word too long for a line of its own, a path most
// often, breaks after its slashes, and a part still too long after the last character that fits.
// Where the lines are more than the box holds, the lines in the middle give way to one of "...",
// so that the text's beginning (what went wrong) and its end (the file) both show.
// Characters are counted as UTF-8, and never cut in two, nor is a form of EscapeForBox.
std::vector<std::string> BreakIntoLines(std::string_view text, BoxShape shape);

// A text as the box can show it without losing a byte, in a form that no other text has: a byte
// that is no part of a UTF-8 character, and each byte of a control character (line breaks
// included, and those of U+0080 to U+009F), show as "\xFF"; a backslash is doubled where a
// backslash or an "x" follows it in what is shown, and only there. A text of sound UTF-8 with no
// control, and no backslash before a backslash or an "x", shows as it is.
std::string EscapeForBox(std::string_view text);

// The message of the desktop's box. Left to itself, the box takes the lines of its text as they
// come: one too wide runs off the screen, and one far too wide fails to be drawn at all; it drops
// the bytes of a path that are not UTF-8, and would show a line break in one as its own. So each
// paragraph goes through EscapeForBox and begins a line, and the text is broken into lines that
// the box holds.
std::string ForTheBox(std::span<const std::string> paragraphs);

// The paragraphs of a text whose lines each begin one.
std::vector<std::string> ParagraphsOf(std::string_view text);
