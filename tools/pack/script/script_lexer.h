#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/language/token.h"

namespace pack {

// One word, constant or sign of a script's text. Every name is a `Token::Variable` and every
// number a `Token::Number32`, until the compiler knows better.
struct Lexeme {
  Token token = Token::End;
  std::string text;  // as written; of a text constant, its value
  int64_t number = 0;
  int line = 0;
};

// The last lexeme is `Token::End`. Throws a `ScriptMistake`.
std::vector<Lexeme> SplitScript(std::string_view source, int firstLine);

}  // namespace pack
