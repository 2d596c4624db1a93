/*
 * Turns the compiler's tokens into bytes in one pass. The block starts with a header, then come
 * the tokens with their aligned values, the number of strings, and the strings themselves. Tokens
 * refer to strings by index, so the table can be gathered on the way and appended at the end, when
 * its offset is known.
 */
#include "pack/script/code_writer.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <string>
#include <utility>

#include "pack/script/script_compiler.h"

namespace pack {
namespace {

// A pair of parentheses can cost the interpreter two levels: the group and a right operand.
constexpr int kMaxDepth = kMaxScriptNesting / 2 - 1;

// Serves for one block: Write for each token in order, then Finish once, which moves the bytes
// out.
class CodeWriter {
 public:
  void Write(const Lexeme& lexeme) {
    // Comes first, so that a mistake found in this token is reported with its own line.
    MarkLine(lexeme.line);
    TrackDepth(lexeme.token);
    if (lexeme.token == Token::Number32) return WriteNumber(lexeme.number);
    WriteToken(lexeme.token);
    if (lexeme.token == Token::Variable || lexeme.token == Token::ObjectName ||
        lexeme.token == Token::Text) {
      WriteAligned<int16_t>(StringIndex(lexeme.text));
    }
  }

  std::vector<uint8_t> Finish() {
    WriteToken(Token::End);
    // Must come before the count is appended, since the current size is the offset of the table.
    Store<uint16_t>(kStringTableOffsetAt, std::ssize(code_));
    Store<uint16_t>(code_.size(), std::ssize(strings_));
    for (const std::string& text : strings_) {
      code_.insert(code_.end(), text.begin(), text.end());
      code_.push_back(0);
    }
    // The offset and the number of strings are both smaller than the whole size, so this one check
    // also covers the 16-bit fields stored above.
    if (code_.size() > std::numeric_limits<uint16_t>::max()) {
      throw ScriptMistake{line_, "the script is too long"};
    }
    return std::move(code_);
  }

 private:
  // Tokens that the compiler adds have no line.
  void MarkLine(int line) {
    if (line == 0 || line == line_) return;
    line_ = line;
    WriteToken(Token::LineMark);
    // The values are aligned from the start of the block: a mark at offset 4 is followed by a
    // padding byte, and this value lies at 6 and the line at 8. A mark at 5 needs no padding.
    WriteAligned<uint16_t>(0);
    WriteAligned<int16_t>(line);
  }

  void TrackDepth(Token token) {
    // Parentheses and braces share one count, because both nest.
    if (token == Token::OpenParenthesis || token == Token::BlockStart) ++depth_;
    if (token == Token::CloseParenthesis || token == Token::BlockEnd) --depth_;
    if (depth_ > kMaxDepth) throw ScriptMistake{line_, "this is nested too deeply"};
  }

  void WriteNumber(int64_t number) {
    // 127 takes Number8, 128 takes Number16 and 40000 takes Number32.
    if (std::in_range<int8_t>(number)) {
      WriteToken(Token::Number8);
      WriteAligned<int8_t>(number);
    } else if (std::in_range<int16_t>(number)) {
      WriteToken(Token::Number16);
      WriteAligned<int16_t>(number);
    } else if (std::in_range<int32_t>(number)) {
      WriteToken(Token::Number32);
      WriteAligned<int32_t>(number);
    } else {
      throw ScriptMistake{line_, std::to_string(number) + " does not fit in 32 bits"};
    }
  }

  int64_t StringIndex(const std::string& text) {
    const auto index = std::ranges::find(strings_, text) - strings_.begin();
    // A new text gets the index that equals the old size; a repeated text shares the first one's
    // entry.
    if (index == std::ssize(strings_)) strings_.push_back(text);
    return index;
  }

  void WriteToken(Token token) { code_.push_back(static_cast<uint8_t>(token)); }

  template <typename Integer>
  void WriteAligned(int64_t value) {
    while (code_.size() % sizeof(Integer) != 0) code_.push_back(0);
    Store<Integer>(code_.size(), value);
  }

  template <typename Integer>
  void Store(size_t offset, int64_t value) {
    // Grows the block when writing at its end, and leaves the size alone when filling in the
    // header.
    code_.resize(std::max(code_.size(), offset + sizeof(Integer)));
    for (size_t i = 0; i < sizeof(Integer); ++i) {
      code_[offset + i] = static_cast<uint8_t>(value >> (i * CHAR_BIT));
    }
  }

  // Zero bytes keep room for the header, whose table offset Finish fills in.
  std::vector<uint8_t> code_ = std::vector<uint8_t>(kFirstTokenAt);
  std::vector<std::string> strings_;
  int line_ = 0;
  int depth_ = 0;
};

}  // namespace

std::vector<uint8_t> WriteTokenCode(std::span<const Lexeme> tokens) {
  CodeWriter writer;
  for (const Lexeme& token : tokens) writer.Write(token);
  return writer.Finish();
}

}  // namespace pack
