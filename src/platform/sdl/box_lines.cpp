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

// The bytes of the character or form of EscapeForBox that begins the text, which is not empty.
size_t UnitLength(std::string_view text) {
  if (text.starts_with("\\\\")) return 2;
  if (text.starts_with("\\x") && text.size() >= 4) return 4;
  size_t end = 1;
  while (end < text.size() && IsContinuation(text[end])) ++end;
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

// The length of the UTF-8 character that begins the text; 0 when it begins with none.
size_t Utf8Length(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  unsigned char low = 0x80;  // the least and the most that the second byte may be
  unsigned char high = 0xBF;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (!IsContinuation(text[i])) return 0;
  }
  return length;
}

// Whether the UTF-8 character of `length` bytes that begins the text is a control: those of
// ASCII, DEL, and U+0080 to U+009F, which are 0xC2 0x80 to 0xC2 0x9F.
bool IsControl(std::string_view text, size_t length) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  if (length == 1) return byte(0) < 0x20 || byte(0) == 0x7F;
  return length == 2 && byte(0) == 0xC2 && byte(1) <= 0x9F;
}

// How many bytes from the start the box shows as they are; 0 for one that it shows as "\xFF".
size_t ShownAsItIs(std::string_view text) {
  const size_t length = Utf8Length(text);
  return IsControl(text, length) ? 0 : length;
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

std::string EscapeForBox(std::string_view text) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string shown;
  for (size_t at = 0; at < text.size();) {
    const std::string_view rest = text.substr(at);
    const size_t length = ShownAsItIs(rest);
    if (length == 0) {
      const auto byte = static_cast<unsigned char>(rest[0]);
      shown.append("\\x").append(1, kDigits[byte >> 4]).append(1, kDigits[byte & 0xF]);
      ++at;
      continue;
    }
    // What follows is shown beginning with "x" or a backslash.
    const std::string_view next = rest.substr(length);
    if (rest[0] == '\\' && !next.empty() &&
        (next[0] == 'x' || next[0] == '\\' || ShownAsItIs(next) == 0)) {
      shown += '\\';
    }
    shown.append(rest.substr(0, length));
    at += length;
  }
  return shown;
}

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
