/*
 * Breaks text into lines, aligns them and sends each one to the display as a run in the current
 * font and shades. FindLineEnd makes the decision about where a line stops, and measuring,
 * wrapping, drawing and layout all build on it, so a change there moves text everywhere. WalkLines
 * is the page loop that DrawText and LayOutText share. Font, colours and line spacing are state
 * that outlives a call, and LoadFonts has to succeed before glyphs can be drawn, though not before
 * they are measured.
 */
#include "graphics/font/font_set.h"

#include <algorithm>
#include <optional>

#include "graphics/display/display_common.h"

namespace {

constexpr char kBlank = ' ';
constexpr int kWidestMeasured = 1000;
constexpr int kAllowedOverhang = 3;

// Screen types that no device chooses, but that have fonts of their own.
constexpr int kOtherCompactScreens[] = {6, 7, 8, 12, 13, 16};
constexpr int kLargeTextScreens[] = {9, 10, 14, 15};  // every slot shows the largest font
constexpr int kRoomyScreen = 11;

bool IsAmong(ScreenType type, std::span<const int> types) {
  return std::ranges::find(types, static_cast<int>(type)) != types.end();
}

// The array is indexed by FontSlot, so its order has to stay plain, normal, large. The plain font
// is the same for every screen type; only the other two vary.
std::array<SFont, 3> FontsOf(ScreenType type) {
  const auto fonts = [](FontStrip normal, FontStrip large) {
    return std::array{SFont(FontStrip::Plain), SFont(normal), SFont(large)};
  };
  if (type == ScreenType::Square || type == ScreenType::Small ||
      IsAmong(type, kOtherCompactScreens)) {
    return fonts(FontStrip::Small, FontStrip::Medium);
  }
  if (static_cast<int>(type) == kRoomyScreen || IsAmong(type, kLargeTextScreens)) {
    return fonts(FontStrip::Large, FontStrip::Huge);
  }
  return fonts(FontStrip::Medium, FontStrip::Large);
}

TextShades ShadesBetween(Colour text, Colour background) {
  // `share` is in 256ths of the way from text to background. From a channel of 0 to one of 255,
  // shares of 0, 83 and 171 give 0, 82 and 170.
  const auto shade = [&](int share) {
    const auto mix = [share](int from, int to) { return from + share * (to - from) / 256; };
    return Colour::FromRgb(mix(text.Red(), background.Red()), mix(text.Green(), background.Green()),
                           mix(text.Blue(), background.Blue()))
        .ToRgb565();
  };
  return {shade(0), shade(83), shade(171)};
}

int Length(std::string_view text) { return static_cast<int>(text.size()); }

bool IsBreak(char character) { return character == kLineBreak || character == kPageBreak; }

// The bounds check lets callers pass a line end that is also the end of the text.
bool HasBreakAt(std::string_view text, int index) {
  return index < Length(text) && IsBreak(text[index]);
}

int SkipBlanks(std::string_view text, int index) {
  while (index < Length(text) && text[index] == kBlank) ++index;
  return index;
}

// A break character is used up alone, so blanks after it stay as the indent of the next line.
// Where the line was wrapped instead, the blanks at the wrap vanish.
int NextLineStart(std::string_view text, int lineEnd) {
  return HasBreakAt(text, lineEnd) ? lineEnd + 1 : SkipBlanks(text, lineEnd);
}

int AlignLine(const Rect& box, int width, TextFlags flags) {
  // A line wider than its box would get a negative margin; the clamp starts it at the left edge
  // instead.
  if (flags & kTextCentred) return box.x + std::max(box.width - width, 0) / 2;
  return flags & kTextRight ? box.Right() - width : box.x;
}

}  // namespace

SFontSet::SFontSet(SDisplayCommon& display, ScreenType screenType)
    : display_(display),
      fonts_(FontsOf(screenType)),
      largeTextOnly_(IsAmong(screenType, kLargeTextScreens)) {}

bool SFontSet::LoadFonts(SDatabase& mainDatabase) {
  // Stops at the first font that fails, which leaves the later ones without a strip.
  return std::ranges::all_of(fonts_, [&](SFont& font) { return font.Load(mainDatabase); });
}

void SFontSet::SetFont(FontSlot slot, Colour text, Colour background) {
  // On these screens the requested slot is ignored, for measuring as well as for drawing.
  slot_ = largeTextOnly_ ? FontSlot::Large : slot;
  SetColours(text, background);
}

void SFontSet::SetColours(Colour text, Colour background) {
  text_ = text;
  background_ = background;
  shades_ = ShadesBetween(text, background);
}

int SFontSet::GetTextWidth(std::string_view text) const {
  // The character that reaches the limit is still counted, so the answer can be 1,000 or a little
  // more.
  return FindLineEnd(text, 0, kWidestMeasured, false).width;
}

// Widths include the gap after each glyph. With glyphs 5 wide, every character adds 6: at a
// `maxWidth` of 20 the widths run 6, 12, 18, 24, and the fourth character reaches the limit.
// Without `breakAtBlank` the result is then end 3 and width 24; with it, a word without blanks
// gives end 3 and width 18.
LineEnd SFontSet::FindLineEnd(std::string_view text, int start, int maxWidth,
                              bool breakAtBlank) const {
  LineEnd line = {start};
  std::optional<LineEnd> atLastBlank;
  for (; line.end < Length(text); ++line.end) {
    const char character = text[line.end];
    if (IsBreak(character)) {
      line.atPageBreak = character == kPageBreak;
      break;
    }
    // Saved before the blank is added, so the line ends in front of it and its width leaves it
    // out. A blank at the very start does not count, as breaking there would give an empty line.
    if (character == kBlank && line.end > start) atLastBlank = line;
    const int width = line.width + GetCharWidth(character) + kGlyphGap;
    if (width >= maxWidth) {
      if (!breakAtBlank) {
        line.width = width;
        break;
      }
      // This also covers a blank that reaches the limit itself, since it was saved just above.
      if (atLastBlank) return *atLastBlank;
      // A word alone on its line keeps every glyph that ends inside it, and a line holds at
      // least one character.
      if (width - kGlyphGap > maxWidth && line.end > start) return line;
    }
    line.width = width;
  }
  return line;
}

TextMeasure SFontSet::MeasureText(std::string_view text, int maxWidth) const {
  TextMeasure measure;
  // A width of zero has no room for text and answers zero lines.
  if (maxWidth == 0) return measure;
  for (int start = 0; start < Length(text);) {
    const LineEnd line = FindLineEnd(text, start, maxWidth, true);
    ++measure.lines;
    if (line.width > measure.widest) measure.widest = line.width + 1;
    // A page break on an empty line does not end the measuring, so page breaks at the start of the
    // text are each counted as a line and passed over. WalkLines differs here: it stops at them.
    if (line.width != 0 && line.atPageBreak) break;
    start = NextLineStart(text, line.end);
  }
  return measure;
}

std::string SFontSet::WrapText(std::string_view text, int width) const {
  std::string wrapped;
  if (width == 0) return wrapped;
  for (int start = 0; start < Length(text);) {
    const int end = FindLineEnd(text, start, width, true).end;
    wrapped += text.substr(start, end - start);
    // A break from the text is kept as it is, so page breaks survive the wrapping. If only "ab"
    // fits the width, "ab cd" becomes "ab", a line break, "cd" and another line break.
    wrapped += HasBreakAt(text, end) ? text[end] : kLineBreak;
    // Blanks are skipped after a break of the text's own too, so wrapped text loses the indents
    // that DrawText would keep.
    start = SkipBlanks(text, NextLineStart(text, end));
  }
  return wrapped;
}

// Calls `onLine(start, end, at)` for the lines of one page; no line but the first starts below
// `lastTop`.
template <typename OnLine>
DrawnText SFontSet::WalkLines(const Rect& box, std::string_view text, TextFlags flags, int lastTop,
                              OnLine onLine) const {
  const bool wraps = (flags & kTextOneLine) == 0;
  // Empty text never enters the loop and answers one line at the left edge of the box.
  DrawnText drawn = {.lines = 1, .lineX = box.x};
  for (int y = box.y; drawn.end < Length(text);) {
    const LineEnd line = FindLineEnd(text, drawn.end, box.width, wraps);
    const ShownLine shown = FitLine(box, text, drawn.end, line, flags);
    drawn.lineX = shown.x;
    onLine(drawn.end, shown.end, Point{shown.x, y});
    // Continues from the end of the whole line, not of the part shown, so a glyph that was too
    // wide to draw is passed over instead of being tried again for ever.
    drawn.end = line.end;
    if (!wraps || drawn.end >= Length(text)) break;
    // Counted before the checks below, which is why the total is one too high when one of them
    // ends the page.
    ++drawn.lines;
    drawn.end = NextLineStart(text, drawn.end);
    y += GetLineHeight() + lineSpacing_;
    // The room is tested only after moving down, so the first line is drawn even in a box that is
    // too low for it.
    if (line.atPageBreak || y > lastTop) break;
  }
  return drawn;
}

// A line is placed by the characters that are drawn of it. A line that fits stays where its
// alignment puts it; since that counts the gap after the last glyph, a right-aligned line whose
// glyphs fill its box begins a pixel before it. Only a glyph that is wider than the box by itself
// is wider than its line; nothing of it is drawn.
SFontSet::ShownLine SFontSet::FitLine(const Rect& box, std::string_view text, int start,
                                      const LineEnd& line, TextFlags flags) const {
  const int width = RunWidth(text.substr(start, line.end - start));
  // The gap after the last glyph may stick out of the box: a run of 21 with its gap fits a box of
  // 20.
  if (width - kGlyphGap <= box.width) return {line.end, AlignLine(box, width, flags)};
  // FindLineEnd keeps what is narrower than its limit, gaps included.
  const int fitting = FindLineEnd(text, start, box.width + kGlyphGap + 1, false).end;
  return {std::min(fitting, line.end), box.x};
}

int SFontSet::RunWidth(std::string_view run) const {
  int width = 0;
  for (const char character : run) width += GetCharWidth(character) + kGlyphGap;
  return width;
}

// With a box from 0 to 40 and a line height of 16, the last top is 27. Without line spacing, lines
// start at 0 and 16, and the one at 32 is left for the next page.
int SFontSet::LastLineTop(const Rect& box) const {
  return box.Bottom() + kAllowedOverhang - GetLineHeight();
}

DrawnText SFontSet::DrawText(const Rect& box, std::string_view text, TextFlags flags) {
  return WalkLines(box, text, flags, LastLineTop(box), [&](int start, int end, Point at) {
    display_.DrawTextRun({Font(), shades_, at, text.substr(start, end - start)});
  });
}

DrawnText SFontSet::DrawTextCentred(const Rect& box, std::string_view text) {
  return DrawText(box, text, kTextCentred);
}

// Runs the same loop as DrawText with a callback that does nothing, so both agree as long as font
// and line spacing are unchanged between the calls.
DrawnText SFontSet::LayOutText(const Rect& box, std::string_view text, TextFlags flags) const {
  return WalkLines(box, text, flags, LastLineTop(box), [](int, int, Point) {});
}
