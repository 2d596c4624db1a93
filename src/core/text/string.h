#pragma once

#include <string>
#include <string_view>

#include "core/text/format.h"
#include "core/text/text.h"

// A text under construction: a std::string with the game's formatting, forgiving positions and the
// searches of text.h at hand. Any argument may be the object's own text. A text that is only
// stored or passed on is a plain std::string.
class SString {
 public:
  SString() = default;
  explicit SString(std::string_view text) : text_(text) {}

  const std::string& GetText() const { return text_; }
  operator std::string_view() const { return text_; }
  int Length() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }

  void Clear() { text_.clear(); }
  void Assign(std::string_view text) { text_ = text; }
  void Append(std::string_view text) { text_ += text; }
  // A position past the end appends.
  void InsertChar(int position, char c) { InsertText(position, {&c, 1}); }
  void InsertText(int position, std::string_view text);

  template <typename... Arguments>
  void Format(std::string_view format, const Arguments&... arguments) {
    text_ = FormatText(format, arguments...);
  }

  int Compare(std::string_view text) const { return CompareText(text_, text); }
  bool EqualsText(std::string_view text) const { return Compare(text) == 0; }

  int Find(std::string_view wanted) const { return TextFind(text_, wanted); }

  // As much of the wanted stretch as there is.
  SString Left(int count) const { return Mid(0, count); }
  SString Right(int count) const;
  SString Mid(int start, int count) const;

 private:
  friend class SStream;

  bool Contains(int position) const { return position >= 0 && position < Length(); }

  std::string text_;
};
