#include "core/text/string.h"

#include <algorithm>

void SString::SetCharAt(int position, char c) {
  if (Contains(position)) text_[position] = c;
}

void SString::InsertText(int position, std::string_view text) {
  text_.insert(std::clamp(position, 0, Length()), text);
}

int SString::ComparePrefix(std::string_view prefix) const {
  return CompareTextN(text_, prefix, static_cast<int>(prefix.size()));
}

int SString::ComparePrefixNoCase(std::string_view prefix) const {
  return CompareTextNoCaseN(text_, prefix, static_cast<int>(prefix.size()));
}

void SString::Replace(std::string_view old, std::string_view replacement) {
  ReplaceAllText(text_, old, replacement);
}

void SString::ReplaceNoCase(std::string_view old, std::string_view replacement) {
  ReplaceAllTextNoCase(text_, old, replacement);
}

SString SString::Right(int count) const { return Mid(std::max(0, Length() - count), count); }

SString SString::Mid(int start, int count) const {
  if (!Contains(start) || count <= 0) return {};
  return SString(std::string_view(text_).substr(start, count));
}
