#include "ui/controls/text_drawing.h"

#include <algorithm>

namespace {

constexpr std::string_view kSeparators = " \r\n\t";
constexpr Point kOutlineOffsets[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};

}  // namespace

void DrawTextOutline(SFontSet& fonts, const Rect& box, std::string_view text, TextFlags flags) {
  for (const Point offset : kOutlineOffsets) fonts.DrawText(box.Moved(offset), text, flags);
}

std::vector<std::string> WrapIntoLines(const SFontSet& fonts, std::string_view text, int width) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    auto end =
        static_cast<size_t>(fonts.FindLineEnd(text, static_cast<int>(start), width, true).end);
    // Even in no width at all, a line takes a word.
    if (end == start) end = std::min(text.find_first_of(kSeparators, start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSeparators, end);
  }
  return lines;
}
