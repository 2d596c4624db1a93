#pragma once

#include <string_view>

// Why a script stopped. `None` and `Return` are the two good endings.
enum class [[nodiscard]] ScriptError{
    None,
    InvalidToken,
    EndOfString,
    EmptyProgram,
    LvalueRequired,
    ParenthesisRequired,
    UnexpectedStatementEnd,
    UnexpectedParenthesis,
    EmptyFunction,
    UnexpectedBlockEnd,
    ElseWithoutIf,
    UnexpectedEndOfFile,
    NotAnObject,
    MethodRequired,
    PropertiesUnsupported,
    InvalidMethod,
    InvalidDefine,
    NotImplemented,
    ParameterRequired,
    RvalueRequired,
    Return,
    ErrorInMethod,
    UnenclosedBlocks,
    InvalidCloseBlocks,
    InvalidArgumentCount,
};

// True for everything that ends a run, `Return` included.
constexpr bool Stops(ScriptError error) { return error != ScriptError::None; }

std::string_view GetErrorText(ScriptError error);
