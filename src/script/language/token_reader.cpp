/*
 * Decodes a block of token code byte by byte into tokens with their operands, keeping one token
 * read ahead. The string table is loaded first, and operands then refer to it by index. A failed
 * operand read marks the token as damaged instead of stopping the reader, so it is for the caller
 * to reject it. Texts are views into the block, which must outlive them.
 */
#include "script/language/token_reader.h"

#include <algorithm>
#include <climits>

namespace {

// The bytes are gathered unsigned and cast at the end, which restores the sign: FE FF read as
// `int16_t` is -2. The 32-bit buffer limits the integer to four bytes.
template <typename Integer>
std::optional<Integer> LittleEndianAt(std::span<const uint8_t> bytes, size_t offset) {
  if (offset + sizeof(Integer) > bytes.size()) return std::nullopt;
  uint32_t value = 0;
  for (size_t i = 0; i < sizeof(Integer); ++i) {
    value |= uint32_t{bytes[offset + i]} << (i * CHAR_BIT);
  }
  return static_cast<Integer>(value);
}

}  // namespace

// The strings must come first, since the first token may already refer to one.
TokenReader::TokenReader(std::span<const uint8_t> block) : block_(block) {
  LoadStrings();
  ReadToken();
}

ScriptToken TokenReader::Accept() {
  const ScriptToken taken = next_;
  if (!AtEnd()) ReadToken();
  return taken;
}

bool TokenReader::AcceptIf(Token token) {
  if (!NextIs(token)) return false;
  Accept();
  return true;
}

// Reads ahead and then puts back all that reading a token changes: position, line and next token.
bool TokenReader::SecondIs(Token token) {
  const size_t position = position_;
  const int line = line_;
  const ScriptToken first = Accept();
  const bool matches = NextIs(token);
  position_ = position;
  line_ = line;
  next_ = first;
  return matches;
}

void TokenReader::LoadStrings() {
  const auto table = LittleEndianAt<uint16_t>(block_, kStringTableOffsetAt);
  const auto count = table ? LittleEndianAt<uint16_t>(block_, *table) : std::nullopt;
  if (!count) return;
  std::span<const uint8_t> rest = block_.subspan(*table + sizeof(uint16_t));
  while (strings_.size() < *count) {
    const auto length = static_cast<size_t>(std::ranges::find(rest, 0) - rest.begin());
    // No terminator was found. The texts before this one stay usable, and a higher index makes its
    // token damaged.
    if (length == rest.size()) return;
    strings_.emplace_back(reinterpret_cast<const char*>(rest.data()), length);
    rest = rest.subspan(length + 1);
  }
}

void TokenReader::ReadToken() {
  do {
    next_ = {};
    if (position_ >= block_.size()) return;
    next_.token = static_cast<Token>(block_[position_++]);
    next_.category = CategoryOf(next_.token);
    // Returning here also keeps a damaged line mark from being passed over by the loop.
    if (!ReadOperand()) {
      next_.category = TokenCategory::Damaged;
      return;
    }
    if (NextIs(Token::LineMark)) line_ = next_.number;
  } while (NextIs(Token::Filler) || NextIs(Token::LineMark));
}

bool TokenReader::ReadOperand() {
  switch (next_.token) {
    case Token::Variable:
    case Token::ObjectName:
    case Token::Text: return ReadString();
    case Token::LineMark: return ReadAligned<uint16_t>() && ReadNumber<int16_t>();
    case Token::Number8: return ReadNumber<int8_t>();
    case Token::Number16: return ReadNumber<int16_t>();
    case Token::Number32: return ReadNumber<int32_t>();
    default:
      // The other literal bytes have no operand defined, and so no value.
      return next_.category != TokenCategory::Literal;
  }
}

// A bad index damages just this token; the reader already stands behind the operand.
bool TokenReader::ReadString() {
  const auto index = ReadAligned<int16_t>();
  if (!index || *index < 0 || static_cast<size_t>(*index) >= strings_.size()) return false;
  next_.text = strings_[*index];
  return true;
}

// Rounds up to a multiple of the size: from position 5, a 16-bit operand starts at 6 and a 32-bit
// one at 8. The position moves on even when the operand lies outside the block, so the next token
// read is then `End`.
template <typename Integer>
std::optional<Integer> TokenReader::ReadAligned() {
  const size_t start = (position_ + sizeof(Integer) - 1) / sizeof(Integer) * sizeof(Integer);
  position_ = start + sizeof(Integer);
  return LittleEndianAt<Integer>(block_, start);
}

template <typename Integer>
bool TokenReader::ReadNumber() {
  const auto number = ReadAligned<Integer>();
  next_.number = number.value_or(0);  // NOLINT(bugprone-signed-char-misuse): signed on purpose
  return number.has_value();
}
