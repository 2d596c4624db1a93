#include "platform/sdl/box_lines.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

constexpr std::string_view kEllipsis = "...";

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

size_t CharacterCount(std::string_view text) {
  return static_cast<size_t>(
      std::ranges::count_if(text, [](char c) { return !IsContinuation(c); }));
}

// The bytes that the first `count` characters of a text take.
size_t BytesOfCharacters(std::string_view text, size_t count) {
  size_t end = 0;
  for (size_t seen = 0; end < text.size(); ++end) {
    if (!IsContinuation(text[end]) && seen++ == count) break;
  }
  return end;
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

std::vector<std::string> BreakIntoLines(std::string_view text, BoxShape shape) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    BreakParagraph(text.substr(start, end - start), shape.columns, lines);
    start = end + 1;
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
