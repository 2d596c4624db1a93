#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A block of token code is, in little-endian order:
//
//   u16 unused, u16 offset of the string table
//   tokens, ending with `End`
//   the string table: u16 count, then that many zero-terminated texts
//
// A token is one byte. Its operands are aligned to their size from the block's first byte.
inline constexpr size_t kStringTableOffsetAt = 2;
inline constexpr size_t kFirstTokenAt = 4;

// The bytes from 100 on are commands: see `Opcode`.
enum class Token : uint8_t {
  End = 0,
  StatementEnd = 3,
  Dot = 6,          // between an object's name and a command
  Variable = 8,     // s16 string index
  ObjectName = 10,  // s16 string index
  Comma = 11,
  Filler = 12,
  LineMark = 13,  // u16 unused, s16 line
  Number8 = 30,
  Number16 = 31,
  Number32 = 32,
  Text = 33,  // s16 string index
  BlockStart = 50,
  BlockEnd = 51,
  OpenParenthesis = 60,
  CloseParenthesis = 61,
  NotEqual = 70,
  And = 71,
  Increment = 72,
  Decrement = 73,
  LessEqual = 74,
  Less = 75,
  Equal = 76,
  GreaterEqual = 77,
  Greater = 78,
  Or = 79,
  Not = 80,
  Assign = 81,
  Add = 82,
  Subtract = 83,
  Multiply = 84,
  Divide = 85,
  Remainder = 86,
  AddAssign = 87,
  SubtractAssign = 88,
  MultiplyAssign = 89,
  DivideAssign = 90,
  RemainderAssign = 91,
  BitAnd = 92,
  BitOr = 93,
  If = 95,
  Else = 96,
  Return = 97,
};

// The rules of statements and expressions go by category. A byte outside the ranges of
// `CategoryOf` is its own category, hence the fixed values.
enum class TokenCategory : uint8_t {
  End = 0,
  Keyword = 1,
  Operator = 2,
  StatementEnd = 3,
  Literal = 4,
  Dot = 6,
  Brace = 7,
  Variable = 8,
  Command = 9,
  ObjectName = 10,
  Comma = 11,
  Parenthesis = 14,
  Damaged = 255,  // a token whose operand or string lies outside the block
};

constexpr TokenCategory CategoryOf(Token token) {
  struct Range {
    uint8_t first;
    uint8_t last;
    TokenCategory category;
  };
  constexpr std::array<Range, 6> kRanges{{
      {30, 39, TokenCategory::Literal},
      {50, 59, TokenCategory::Brace},
      {60, 69, TokenCategory::Parenthesis},
      {70, 94, TokenCategory::Operator},
      {95, 99, TokenCategory::Keyword},
      {100, 255, TokenCategory::Command},
  }};
  const auto byte = static_cast<uint8_t>(token);
  for (const Range& range : kRanges) {
    if (byte >= range.first && byte <= range.last) return range.category;
  }
  return static_cast<TokenCategory>(byte);
}

struct TokenSpelling {
  std::string_view text;
  Token token;
};

// How the keywords and operators are written. No text begins a later one, so the first match is
// the longest.
inline constexpr auto kTokenSpellings = std::to_array<TokenSpelling>({
    {"if", Token::If},
    {"else", Token::Else},
    {"return", Token::Return},
    {"!=", Token::NotEqual},
    {"&&", Token::And},
    {"++", Token::Increment},
    {"--", Token::Decrement},
    {"<=", Token::LessEqual},
    {"==", Token::Equal},
    {">=", Token::GreaterEqual},
    {"||", Token::Or},
    {"!", Token::Not},
    {"=", Token::Assign},
    {"+=", Token::AddAssign},
    {"-=", Token::SubtractAssign},
    {"*=", Token::MultiplyAssign},
    {"/=", Token::DivideAssign},
    {"%=", Token::RemainderAssign},
    {"+", Token::Add},
    {"-", Token::Subtract},
    {"*", Token::Multiply},
    {"/", Token::Divide},
    {"%", Token::Remainder},
    {"&", Token::BitAnd},
    {"|", Token::BitOr},
    {"<", Token::Less},
    {">", Token::Greater},
});

// How deep blocks and expressions may lie within each other in one run.
inline constexpr int kMaxScriptNesting = 200;

// The target of a command that names none, and the player. Both match in any case.
inline constexpr std::string_view kThisTargetName = "(this)";
inline constexpr std::string_view kPlayerTargetName = "player";
