#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "pack/script/script_lexer.h"

namespace pack {

// Lays tokens out as a block of token code, with line marks and the string table. A number takes
// the smallest token that holds it. Throws a `ScriptMistake` when the game could not store the
// block, or not run it for its depth.
std::vector<uint8_t> WriteTokenCode(std::span<const Lexeme> tokens);

}  // namespace pack
