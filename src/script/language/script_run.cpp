/*
 * Executes token code straight from the reader, without building a tree first. ExecBlock runs
 * statements, ExecStatementTokens picks the action for each token, and keywords come back to
 * ExecBlock through ExecBranch. The Skip methods carry the reader over a branch that is not taken.
 * An error travels up through every caller and ends the run, and so does Return.
 */
#include "script/language/script_run.h"

RunOutcome ScriptRun::Execute() {
  const ScriptError error = ExecBlock(BlockMode::TopLevel);
  return {error, reader_.Line()};
}

ScriptError ScriptRun::ExecBlock(BlockMode mode) {
  // Running out of tokens ends a block of any mode with None.
  while (!reader_.AtEnd()) {
    if (reader_.NextIs(Token::BlockEnd)) {
      if (mode != BlockMode::Braced) return ScriptError::UnexpectedBlockEnd;
      reader_.Accept();
      break;
    }
    if (const ScriptError error = ExecStatement(); Stops(error)) return error;
    if (mode == BlockMode::SingleStatement) break;
  }
  return ScriptError::None;
}

ScriptError ScriptRun::ExecBranch() {
  if (reader_.AtEnd()) return ScriptError::UnexpectedEndOfFile;
  // Nested branches nest these C++ calls as well, so the limit keeps deeply nested code from using
  // up the call stack.
  if (nesting_ == kMaxScriptNesting) return ScriptError::InvalidToken;
  ++nesting_;
  const bool braced = reader_.AcceptIf(Token::BlockStart);
  const ScriptError error = ExecBlock(braced ? BlockMode::Braced : BlockMode::SingleStatement);
  --nesting_;
  return error;
}

// `+` and `-` go by the depth of the stack, so a value left behind would change what the
// statements after it compute.
ScriptError ScriptRun::ExecStatement() {
  const size_t depth = stack_.Size();
  const ScriptError error = ExecStatementTokens();
  stack_.CutTo(depth);
  return error;
}

ScriptError ScriptRun::ExecStatementTokens() {
  ScriptError error = ScriptError::None;
  // In `x = 5;` the first round pushes x, and the second takes `=`, evaluates the 5 and applies
  // the operator to both.
  while (!Stops(error) && !reader_.AtEnd() && !reader_.AcceptIf(Token::StatementEnd)) {
    switch (reader_.Next().category) {
      case TokenCategory::Keyword:
        error = ExecKeyword();
        // Takes a `;` that may follow, as after a closing brace.
        if (!Stops(error)) reader_.AcceptIf(Token::StatementEnd);
        return error;
      case TokenCategory::Operator: error = ExecStatementOperator(); break;
      case TokenCategory::Variable: error = PushVariable(); break;
      case TokenCategory::Command:
      case TokenCategory::ObjectName: error = Call(); break;
      // Literals on the right of an operator never get here, for ExecStatementOperator has
      // evaluated them by then.
      case TokenCategory::Literal: return ScriptError::LvalueRequired;
      default:
        return reader_.NextIs(Token::CloseParenthesis) ? ScriptError::UnexpectedParenthesis
                                                       : ScriptError::InvalidToken;
    }
  }
  return error;
}

// Unlike an operator within an expression, this one always takes the whole rest of the statement.
ScriptError ScriptRun::ExecStatementOperator() {
  const Token operation = reader_.Accept().token;
  if (const ScriptError error = Evaluate(Extent::Statement); Stops(error)) return error;
  return stack_.ApplyOperator(operation);
}

ScriptError ScriptRun::ExecKeyword() {
  const Token keyword = reader_.Accept().token;
  bool holds = false;
  // Done for every keyword alike; a bare `return;` gets through because a `;` counts as having no
  // condition, with `holds` left false.
  if (const ScriptError error = EvaluateCondition(holds); Stops(error)) return error;
  switch (keyword) {
    case Token::If: return ExecIf(holds);
    case Token::Else: return ScriptError::ElseWithoutIf;
    case Token::Return: return ScriptError::Return;
    default: return ScriptError::None;
  }
}

ScriptError ScriptRun::EvaluateCondition(bool& holds) {
  if (reader_.AtEnd()) return ScriptError::UnexpectedEndOfFile;
  if (reader_.NextIs(Token::StatementEnd)) return ScriptError::None;
  if (!reader_.AcceptIf(Token::OpenParenthesis)) return ScriptError::ParenthesisRequired;
  ++openParentheses_;
  if (reader_.NextIs(Token::CloseParenthesis)) return ScriptError::None;
  if (const ScriptError error = Evaluate(Extent::Group); Stops(error)) return error;
  // Pop needs a value, and the expression may have left none.
  if (stack_.Size() == 0) return ScriptError::RvalueRequired;
  holds = stack_.Pop().GetNumber() != 0;
  return ScriptError::None;
}

ScriptError ScriptRun::ExecIf(bool holds) {
  // The reader must pass both branches whichever one runs: when the condition holds, the first
  // runs and the `else` part is skipped, otherwise the reverse. An error or a Return leaves before
  // the `else` is looked at.
  if (const ScriptError error = holds ? ExecBranch() : Skip(); Stops(error)) return error;
  if (!reader_.AcceptIf(Token::Else)) return ScriptError::None;
  return holds ? Skip() : ExecBranch();
}

ScriptError ScriptRun::Skip() {
  if (reader_.Next().category == TokenCategory::Brace) return SkipBlock();
  // A nested `if` cannot be skipped as a plain statement, since that would stop at its first `;`
  // and leave its `else` behind.
  return reader_.NextIs(Token::If) ? SkipIf() : SkipStatement();
}

ScriptError ScriptRun::SkipBlock() {
  reader_.Accept();
  // The opening brace is already taken, so the count starts at 1: `{ a; { b; } c; }` goes 1, 2, 1,
  // 0.
  for (int open = 1; open > 0;) {
    if (reader_.AtEnd()) return ScriptError::UnexpectedEndOfFile;
    const Token token = reader_.Accept().token;
    if (token == Token::BlockStart) ++open;
    if (token == Token::BlockEnd) --open;
  }
  return ScriptError::None;
}

// Takes every `else` that follows, even one that belongs to an outer `if`.
ScriptError ScriptRun::SkipIf() {
  // Each round skips one condition with its branch: `if (a) x; else if (b) { y; } else z;` takes
  // three.
  while (true) {
    while (!reader_.AtEnd() && !reader_.AcceptIf(Token::StatementEnd)) {
      if (reader_.NextIs(Token::BlockStart)) {
        if (const ScriptError error = SkipBlock(); Stops(error)) return error;
        break;
      }
      reader_.Accept();
    }
    if (!reader_.AcceptIf(Token::Else)) return ScriptError::None;
    if (reader_.AtEnd()) return ScriptError::UnexpectedEndOfFile;
  }
}

ScriptError ScriptRun::SkipStatement() {
  while (!reader_.AcceptIf(Token::StatementEnd)) {
    if (reader_.AtEnd()) return ScriptError::UnexpectedEndOfFile;
    // This brace closes the block around the statement, so the skip must not run past it.
    if (reader_.NextIs(Token::BlockEnd)) return ScriptError::UnexpectedBlockEnd;
    reader_.Accept();
  }
  return ScriptError::None;
}
