#include "platform/sdl/box_lines.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/escaped_text.h"

namespace {

constexpr std::string_view kEllipsis = "...";

// The desktop's box is as wide as its longest line and as tall as its lines, in a font of one
// width: 7 x 15 px a character under X's own fonts, so at most 590 x 502 px in all, its margins
// and button included. In a font half as large again the lines take 840 x 630 px, which with the
// same margins and a window manager's title bar keep within a 1,024 x 768 screen.
constexpr BoxShape kBoxShape{.columns = 80, .lines = 28};

size_t CharacterCount(std::string_view text) {
  return static_cast<size_t>(
      std::ranges::count_if(text, [](char c) { return !IsUtf8Continuation(c); }));
}

// The bytes of the character or form of EscapeForBox that begins the text, which is not empty.
size_t UnitLength(std::string_view text) {
  if (const size_t form = EscapedFormLength(text)) return form;
  size_t end = 1;
  while (end < text.size() && IsUtf8Continuation(text[end])) ++end;
  return end;
}

// The bytes that the first `count` characters of a text take, a form of EscapeForBox kept whole;
// at least one unit, so that a line always takes something.
size_t BytesOfCharacters(std::string_view text, size_t count) {
  size_t end = 0;
  for (size_t seen = 0; end < text.size();) {
    const size_t unit = UnitLength(text.substr(end));
    const size_t width = CharacterCount(text.substr(end, unit));
    if (end > 0 && seen + width > count) break;
    seen += width;
    end += unit;
  }
  return end;
}

// The desktop's box shows every character but the controls: those of ASCII, DEL, and U+0080 to
// U+009F.
std::optional<std::string> ShownInTheBox(char32_t character, std::string_view bytes) {
  if (character < 0x20 || (character >= 0x7F && character <= 0x9F)) return std::nullopt;
  return std::string(bytes);
}

// Fills lines of one paragraph, which holds no line break of its own.
class LineFiller {
 public:
  LineFiller(std::vector<std::string>& lines, size_t columns)
      : lines_(lines), columns_(std::max<size_t>(columns, 1)) {}

  void AddWord(std::string_view word) {
    if (Fits(word, /*blank=*/true)) return Append(word, /*blank=*/true);
    if (CharacterCount(word) <= columns_) {
      NewLine();
      return Append(word, /*blank=*/false);
    }
    bool first = true;
    for (size_t start = 0; start < word.size();) {
      const size_t slash = word.find('/', start);
      const size_t end = slash == std::string_view::npos ? word.size() : slash + 1;
      AddPart(word.substr(start, end - start), first);
      first = false;
      start = end;
    }
  }

  void Finish() { lines_.push_back(std::move(line_)); }

 private:
  // A part of a word: where the word began, a blank goes before it.
  void AddPart(std::string_view part, bool blank) {
    if (Fits(part, blank)) return Append(part, blank);
    NewLine();
    // Even in a line of one column, a line takes a character.
    while (CharacterCount(part) > columns_) {
      const size_t cut = BytesOfCharacters(part, columns_);
      lines_.emplace_back(part.substr(0, cut));
      part.remove_prefix(cut);
    }
    line_ = part;
    width_ = CharacterCount(part);
  }

  bool Fits(std::string_view text, bool blank) const {
    const size_t gap = blank && width_ > 0 ? 1 : 0;
    return width_ + gap + CharacterCount(text) <= columns_;
  }

  void Append(std::string_view text, bool blank) {
    if (blank && width_ > 0) {
      line_ += ' ';
      ++width_;
    }
    line_ += text;
    width_ += CharacterCount(text);
  }

  void NewLine() {
    if (width_ == 0) return;
    lines_.push_back(std::exchange(line_, {}));
    width_ = 0;
  }

  std::vector<std::string>& lines_;
  size_t columns_;
  std::string line_;
  size_t width_ = 0;  // in characters
};

void BreakParagraph(std::string_view paragraph, size_t columns, std::vector<std::string>& lines) {
  LineFiller filler(lines, columns);
  for (size_t start = paragraph.find_first_not_of(' '); start != std::string_view::npos;) {
    const size_t end = std::min(paragraph.find(' ', start), paragraph.size());
    filler.AddWord(paragraph.substr(start, end - start));
    start = paragraph.find_first_not_of(' ', end);
  }
  filler.Finish();
}

}  // namespace

std::string EscapeForBox(std::string_view text) { return EscapeText(text, ShownInTheBox); }

std::vector<std::string> BreakIntoLines(std::string_view text, BoxShape shape) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  for (const std::string& paragraph : ParagraphsOf(text)) {
    BreakParagraph(paragraph, shape.columns, lines);
  }
  if (lines.size() <= shape.lines) return lines;
  // The end keeps no more lines than the beginning.
  const size_t kept = shape.lines > 0 ? shape.lines - 1 : 0;
  const size_t tail = kept / 2;
  const size_t head = kept - tail;
  std::vector<std::string> shortened(lines.begin(), lines.begin() + static_cast<ptrdiff_t>(head));
  shortened.emplace_back(kEllipsis);
  std::move(lines.end() - static_cast<ptrdiff_t>(tail), lines.end(), std::back_inserter(shortened));
  return shortened;
}

std::string ForTheBox(std::span<const std::string> paragraphs) {
  std::string text;
  for (size_t i = 0; i < paragraphs.size(); ++i) {
    text.append(i > 0 ? "\n" : "").append(EscapeForBox(paragraphs[i]));
  }
  const std::vector<std::string> lines = BreakIntoLines(text, kBoxShape);
  std::string broken;
  for (size_t i = 0; i < lines.size(); ++i) broken.append(i > 0 ? "\n" : "").append(lines[i]);
  return broken;
}

std::vector<std::string> ParagraphsOf(std::string_view text) {
  std::vector<std::string> paragraphs;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    paragraphs.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return paragraphs;
}
