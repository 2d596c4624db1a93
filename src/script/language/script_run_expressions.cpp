/*
 * Evaluates expressions and command calls straight from the token reader, with the value stack
 * holding the operands in between. The functions call each other recursively: an operator takes
 * its token, has its right side evaluated onto the stack, and is applied after that. The extent
 * tells a level where to stop and whether the closing parenthesis is its own to take. The nesting
 * and parenthesis counts belong to the whole run, not to one level.
 */
#include <cstddef>
#include <string>
#include <utility>

#include "data/script/command_call.h"
#include "script/commands/command_table.h"
#include "script/language/script_run.h"

namespace {

// An assignment's variable and the value gathered so far.
constexpr size_t kEntriesOfAssignment = 2;

}  // namespace

// The right side of an operator counts as a level just as a group does, so the limit bounds the
// recursion itself. The level is given back on errors too.
ScriptError ScriptRun::Evaluate(Extent extent) {
  if (nesting_ == kMaxScriptNesting) return ScriptError::InvalidToken;
  ++nesting_;
  const ScriptError error = EvaluateTokens(extent);
  --nesting_;
  return error;
}

ScriptError ScriptRun::EvaluateTokens(Extent extent) {
  bool afterLiteral = false;
  while (!reader_.NextIs(Token::StatementEnd) && !reader_.NextIs(Token::CloseParenthesis)) {
    // Leaves the `+` or `-` unread. The caller applies its own operator first, and a loop further
    // out then takes the sign with that result as its left side.
    if (YieldsToPendingOperator(extent)) return ScriptError::None;
    // Kept before the term is evaluated, because that moves the reader on.
    const TokenCategory category = reader_.Next().category;
    if (const ScriptError error = EvaluateTerm(afterLiteral); Stops(error)) return error;
    // An operator that ends the code is dropped, not reported.
    if (category == TokenCategory::Operator && reader_.AtEnd()) return ScriptError::None;
    // A text is joined only to a literal directly before it: `"a" "b"` is one value, while the
    // comma in `"a", "b"` keeps two.
    afterLiteral = category == TokenCategory::Literal;
  }
  return EndExpression(extent);
}

ScriptError ScriptRun::EvaluateTerm(bool afterLiteral) {
  switch (reader_.Next().category) {
    case TokenCategory::End: return ScriptError::UnexpectedEndOfFile;
    case TokenCategory::Operator: return EvaluateOperator();
    case TokenCategory::Literal: return PushLiteral(afterLiteral);
    case TokenCategory::Variable: return PushVariable();
    case TokenCategory::Command:
    case TokenCategory::ObjectName: return EvaluateCall();
    case TokenCategory::Comma: reader_.Accept(); return ScriptError::None;
    case TokenCategory::Parenthesis:
      return reader_.NextIs(Token::OpenParenthesis) ? EvaluateGroup() : ScriptError::InvalidToken;
    case TokenCategory::Damaged: return ScriptError::InvalidToken;
    default: return ScriptError::RvalueRequired;
  }
}

// The statement end is left for the caller. `RestOfGroup` leaves the parenthesis as well, so that
// the enclosing `Group` takes it and the count falls once.
ScriptError ScriptRun::EndExpression(Extent extent) {
  if (reader_.NextIs(Token::StatementEnd)) {
    return extent == Extent::Statement ? ScriptError::None : ScriptError::UnexpectedStatementEnd;
  }
  if (extent == Extent::Statement) return ScriptError::UnexpectedParenthesis;
  if (extent == Extent::Group) {
    reader_.Accept();
    --openParentheses_;
  }
  return ScriptError::None;
}

// This is all the precedence that the language has: outside parentheses, a `+` or `-` lets the
// operator before it finish first. Every other operator takes all that stands to its right.
bool ScriptRun::YieldsToPendingOperator(Extent extent) {
  // In `a = 5 - 2 + 1` the stack holds `a`, 5 and 2 at the `+`. Three entries exceed two, so 5 - 2
  // is applied first and the result is 4. Inside parentheses `5 - 2 + 1` is 5 - 3 = 2. A sign
  // directly before a parenthesis does not yield either.
  return (reader_.NextIs(Token::Add) || reader_.NextIs(Token::Subtract)) &&
         extent == Extent::Statement && stack_.Size() > kEntriesOfAssignment &&
         !reader_.SecondIs(Token::OpenParenthesis);
}

ScriptError ScriptRun::EvaluateGroup() {
  reader_.Accept();
  ++openParentheses_;
  return Evaluate(Extent::Group);
}

// `++` and `--` find their operand already on the stack. For the others, a right side that opens
// with a parenthesis is that group alone: `8 - (2) * 3` is 6 * 3 = 18. Otherwise it runs on, so
// `!a == b` negates the comparison.
ScriptError ScriptRun::EvaluateOperator() {
  const Token operation = reader_.Accept().token;
  if (operation != Token::Increment && operation != Token::Decrement) {
    // Within parentheses, a call's included, the right side has to stop at the `)`; `Statement`
    // would report it as an error.
    const Extent rest = openParentheses_ == 0 ? Extent::Statement : Extent::RestOfGroup;
    const ScriptError error =
        reader_.NextIs(Token::OpenParenthesis) ? EvaluateGroup() : Evaluate(rest);
    if (Stops(error)) return error;
  }
  return reader_.AtEnd() ? ScriptError::None : stack_.ApplyOperator(operation);
}

// Growth of the stack shows that the call gave a value. A command without a result cannot serve as
// an operand.
ScriptError ScriptRun::EvaluateCall() {
  const size_t depth = stack_.Size();
  if (const ScriptError error = Call(); Stops(error)) return error;
  return stack_.Size() > depth ? ScriptError::None : ScriptError::RvalueRequired;
}

ScriptError ScriptRun::PushLiteral(bool afterLiteral) {
  const ScriptToken literal = reader_.Accept();
  if (literal.token != Token::Text) return stack_.Push(SVariant(literal.number));
  return afterLiteral ? stack_.JoinText(literal.text) : stack_.Push(SVariant(literal.text));
}

// The first use of a name creates the variable with an empty text; a known one keeps its value.
// The stack points at the map's element, which must stay in place as long as the entry exists.
ScriptError ScriptRun::PushVariable() {
  if (reader_.Next().text.empty()) return ScriptError::InvalidToken;
  const std::string name(reader_.Accept().text);
  return stack_.PushVariable(variables_.try_emplace(name, std::string_view()).first->second);
}

// An object's name with no dot behind it is itself the value, as a text.
ScriptError ScriptRun::Call() {
  std::string_view target = kThisTargetName;
  if (reader_.NextIs(Token::ObjectName)) {
    target = reader_.Accept().text;
    if (!reader_.AcceptIf(Token::Dot)) return stack_.Push(SVariant(target));
  }
  if (reader_.Next().category != TokenCategory::Command) return ScriptError::MethodRequired;
  const SScriptCommand* command = FindScriptCommand(static_cast<uint8_t>(reader_.Accept().token));
  if (!command) return ScriptError::InvalidToken;
  if (!reader_.NextIs(Token::OpenParenthesis)) return ScriptError::ParenthesisRequired;
  return CallCommand(target, command->opcode);
}

// Every value that the parentheses leave on the stack is one argument.
ScriptError ScriptRun::CallCommand(std::string_view target, Opcode opcode) {
  // Entries below this depth belong to expressions still waiting further out. With depth 1 and
  // three arguments the size is 4, so the first pop fills index 2, then 1, then 0.
  const size_t depth = stack_.Size();
  if (const ScriptError error = EvaluateGroup(); Stops(error)) return error;
  CommandCall call{opcode};
  // Surplus arguments, the last ones, are dropped without an error. This also keeps the index
  // within the argument array.
  stack_.CutTo(depth + CommandCall::kMaxArguments);
  while (stack_.Size() > depth) {
    const size_t index = stack_.Size() - depth - 1;
    call.arguments[index] = stack_.Pop();
  }
  if (const ScriptError error = commands_.ExecCommand(target, call); Stops(error)) return error;
  return call.result ? stack_.Push(std::move(*call.result)) : ScriptError::None;
}
