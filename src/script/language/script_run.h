#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "data/script/opcode.h"
#include "script/language/script_error.h"
#include "script/language/script_interpreter.h"
#include "script/language/token_reader.h"
#include "script/language/value_stack.h"

// One run of one block of code. There is no parse tree: the tokens are carried out as they are
// read, and the order in which that combines operands is part of the code's format.
class ScriptRun {
 public:
  ScriptRun(std::span<const uint8_t> code, ScriptVariables& variables, CommandRunner& commands)
      : reader_(code), variables_(variables), commands_(commands) {}

  RunOutcome Execute();

 private:
  enum class BlockMode { TopLevel, Braced, SingleStatement };
  // What ends an expression. Only a `Group` takes its closing parenthesis.
  enum class Extent { Statement, RestOfGroup, Group };

  // Statements, in script_run.cpp.
  ScriptError ExecBlock(BlockMode mode);
  ScriptError ExecBranch();
  ScriptError ExecStatement();
  ScriptError ExecStatementTokens();
  ScriptError ExecStatementOperator();
  ScriptError ExecKeyword();
  ScriptError EvaluateCondition(bool& holds);
  ScriptError ExecIf(bool holds);
  ScriptError Skip();
  ScriptError SkipBlock();
  ScriptError SkipIf();
  ScriptError SkipStatement();

  // Expressions and calls, in script_run_expressions.cpp.
  ScriptError Evaluate(Extent extent);
  ScriptError EvaluateTokens(Extent extent);
  ScriptError EvaluateTerm(bool afterLiteral);
  ScriptError EvaluateGroup();
  ScriptError EvaluateOperator();
  ScriptError EvaluateCall();
  ScriptError EndExpression(Extent extent);
  bool YieldsToPendingOperator(Extent extent);
  ScriptError PushLiteral(bool afterLiteral);
  ScriptError PushVariable();
  ScriptError Call();
  ScriptError CallCommand(std::string_view target, Opcode opcode);

  TokenReader reader_;
  ScriptVariables& variables_;
  CommandRunner& commands_;
  ValueStack stack_;
  int openParentheses_ = 0;
  int nesting_ = 0;
};
