#include "ui/controls/text_drawing.h"

#include <algorithm>

#include "platform/escaped_text.h"

namespace {

constexpr std::string_view kSeparators = " \r\n\t";
constexpr Point kOutlineOffsets[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};

// Where a name is cut: at `cut`, or before the form of EscapeText that it would cut in two, but
// after at least one character or form.
size_t KeepingFormsWhole(std::string_view name, size_t cut) {
  size_t end = 0;
  while (end < name.size()) {
    const size_t unit = std::max<size_t>(EscapedFormLength(name.substr(end)), 1);
    if (end > 0 && end + unit > cut) break;
    end += unit;
  }
  return end;
}

}  // namespace

void DrawTextOutline(SFontSet& fonts, const Rect& box, std::string_view text, TextFlags flags) {
  for (const Point offset : kOutlineOffsets) fonts.DrawText(box.Moved(offset), text, flags);
}

std::vector<std::string> WrapIntoLines(const SFontSet& fonts, std::string_view text, int width) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    // Even in no width at all, a line takes a character, unless it is empty before a break.
    const auto end =
        static_cast<size_t>(fonts.FindLineEnd(text, static_cast<int>(start), width, true).end);
    lines.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSeparators, end);
  }
  return lines;
}

std::vector<std::string> WrapPathIntoLines(const SFontSet& fonts, std::string_view path,
                                           int width) {
  const auto fits = [&](std::string_view text) { return fonts.GetTextWidth(text) < width; };
  std::vector<std::string> lines(1);
  for (size_t start = 0; start < path.size();) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string_view::npos ? path.size() : slash + 1;
    std::string_view name = path.substr(start, end - start);
    start = end;
    if (fits(lines.back() + std::string(name))) {
      lines.back() += name;
      continue;
    }
    if (!lines.back().empty()) lines.emplace_back();
    // Even in no width at all, a line takes a character.
    while (!name.empty() && !fits(name)) {
      const auto overflow = fonts.FindLineEnd(name, 0, width, /*breakAtBlank=*/false).end;
      const size_t cut = KeepingFormsWhole(name, static_cast<size_t>(std::max(overflow, 1)));
      lines.back() = name.substr(0, cut);
      lines.emplace_back();
      name.remove_prefix(cut);
    }
    lines.back() = name;
  }
  if (lines.back().empty()) lines.pop_back();
  return lines;
}
