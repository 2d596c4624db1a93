#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "script/language/token.h"

// A token with its operand.
struct ScriptToken {
  Token token = Token::End;
  TokenCategory category = TokenCategory::End;
  int32_t number = 0;
  std::string_view text;  // points into the block
};

// Walks a block of token code, always one token ahead. It passes over fillers and line marks and
// never reads outside the block, whose end counts as the end of the code.
class TokenReader {
 public:
  explicit TokenReader(std::span<const uint8_t> block);

  // The token that is next in turn.
  const ScriptToken& Next() const { return next_; }
  bool NextIs(Token token) const { return next_.token == token; }
  bool AtEnd() const { return NextIs(Token::End); }
  int Line() const { return line_; }

  // Takes the next token. At the end of the code it stays there.
  ScriptToken Accept();
  bool AcceptIf(Token token);
  // Whether the token after the next one is `token`.
  bool SecondIs(Token token);

 private:
  void LoadStrings();
  void ReadToken();
  bool ReadOperand();
  bool ReadString();
  template <typename Integer>
  std::optional<Integer> ReadAligned();
  template <typename Integer>
  bool ReadNumber();

  std::span<const uint8_t> block_;
  std::vector<std::string_view> strings_;
  size_t position_ = kFirstTokenAt;  // behind `next_`
  int line_ = 0;
  ScriptToken next_;
};
