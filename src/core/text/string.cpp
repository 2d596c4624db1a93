/*
 * Clamps insert positions and cuts pieces, with Right built on Mid.
 */
#include "core/text/string.h"

#include <algorithm>

void SString::InsertText(int position, std::string_view text) {
  text_.insert(std::clamp(position, 0, Length()), text);
}

SString SString::Right(int count) const { return Mid(std::max(0, Length() - count), count); }

SString SString::Mid(int start, int count) const {
  // A negative count would turn into a huge size_t in substr.
  if (!Contains(start) || count <= 0) return {};
  return SString(std::string_view(text_).substr(start, count));
}
