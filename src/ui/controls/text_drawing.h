#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/geometry/geometry.h"
#include "graphics/font/font_set.h"

// What the text controls share. All of it works in the font that is selected.

// The room that controls give a line: one pixel more than DrawText advances.
inline int LinePitch(const SFontSet& fonts) { return fonts.GetLineHeight() + 1; }

// Draws the text four times, a pixel to each side of where it belongs.
void DrawTextOutline(SFontSet& fonts, const Rect& box, std::string_view text, TextFlags flags);

// The lines of a paragraph, as the font set breaks them: a word wider than a line goes on on the
// next. Blanks and breaks between lines are dropped, so only a break at the very start gives an
// empty line.
std::vector<std::string> WrapIntoLines(const SFontSet& fonts, std::string_view text, int width);
// The lines of a path in the game's letters (PathAsGameText), which has no blanks to break at:
// each ends after a '/' where it can, and a name wider than a line is broken where it overflows,
// never inside a form of "\xFF", and goes on on the next.
std::vector<std::string> WrapPathIntoLines(const SFontSet& fonts, std::string_view path, int width);
