#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/geometry/geometry.h"
#include "core/layouts/screen_type.h"
#include "graphics/colour.h"
#include "graphics/font/font.h"

class SDisplayCommon;

enum class FontSlot { Plain = 0, Normal = 1, Large = 2 };

// How DrawText places its lines; they can be combined.
using TextFlags = unsigned;
inline constexpr TextFlags kTextWrapped = 0;
inline constexpr TextFlags kTextOneLine = 1;  // cut at the character that reaches the edge
inline constexpr TextFlags kTextRight = 2;
inline constexpr TextFlags kTextCentred = 4;  // wins over kTextRight

inline constexpr char kLineBreak = '\r';
inline constexpr char kPageBreak = '\n';

struct LineEnd {
  int end = 0;  // the index of the first character that is not part of the line
  int width = 0;
  bool atPageBreak = false;
};

struct TextMeasure {
  int widest = 0;  // one more than the width of the widest line
  int lines = 0;
};

struct DrawnText {
  int lines = 0;  // one more than were drawn when a break or a lack of room ended the drawing
  int end = 0;    // where the next page starts
  int lineX = 0;  // where the last line starts
};

// The three fonts of the screen type, with the current font, colours and line spacing. These
// persist, so every caller sets its own before it measures or draws.
class SFontSet {
 public:
  SFontSet(SDisplayCommon& display, ScreenType screenType);

  // Takes the strips from the main database; false if one is missing or damaged.
  [[nodiscard]] bool LoadFonts(SDatabase& mainDatabase);

  // The background is not painted: it only tints the edges of the glyphs.
  void SetFont(FontSlot slot, Colour text, Colour background);
  void SetLineSpacing(int pixels) { lineSpacing_ = pixels; }

  // Without the line spacing.
  int GetLineHeight() const { return Font().Height(); }
  // Without the gap that follows the glyph.
  int GetCharWidth(char character) const { return Font().Glyph(character).Width(); }
  // Up to the first break, gaps included; it stops counting at 1,000 pixels.
  int GetTextWidth(std::string_view text) const;

  // Where the line that begins at `start` ends. With `breakAtBlank` the line ends at its last
  // blank that fits, and a word that is wider than `maxWidth` by itself after its last glyph that
  // ends inside it, so the rest of the word begins the next line. Without, it ends before the
  // character that reaches `maxWidth`, which `width` still counts.
  LineEnd FindLineEnd(std::string_view text, int start, int maxWidth, bool breakAtBlank) const;
  // Up to the first page break that ends a line of text.
  TextMeasure MeasureText(std::string_view text, int maxWidth) const;
  // The text with a kLineBreak after every line that has no break of its own, the last too.
  std::string WrapText(std::string_view text, int width) const;

  // Draws one page. The first line is always drawn; the others may overhang by three pixels.
  // Each line is aligned by what is drawn of it; a one-line text is cut before the character
  // that reaches the box's edge.
  DrawnText DrawText(const Rect& box, std::string_view text, TextFlags flags = kTextWrapped);
  DrawnText DrawTextCentred(const Rect& box, std::string_view text);
  // What DrawText would answer, with nothing drawn.
  DrawnText LayOutText(const Rect& box, std::string_view text,
                       TextFlags flags = kTextWrapped) const;

 private:
  const SFont& Font() const { return fonts_[static_cast<size_t>(slot_)]; }
  void SetColours(Colour text, Colour background);
  // The part of a line that is drawn, and where.
  struct ShownLine {
    int end = 0;
    int x = 0;
  };
  ShownLine FitLine(const Rect& box, std::string_view text, int start, const LineEnd& line,
                    TextFlags flags) const;
  // Gaps included, however long the run.
  int RunWidth(std::string_view run) const;
  int LastLineTop(const Rect& box) const;
  template <typename OnLine>
  DrawnText WalkLines(const Rect& box, std::string_view text, TextFlags flags, int lastTop,
                      OnLine onLine) const;

  SDisplayCommon& display_;
  std::array<SFont, 3> fonts_;
  bool largeTextOnly_;
  FontSlot slot_ = FontSlot::Normal;
  Colour text_;
  Colour background_;
  TextShades shades_{};
  int lineSpacing_ = 0;
};
