/*
 * Compiles a script in a single pass by recursive descent, without a syntax tree. The methods of
 * Compiler take lexemes from the source and append tokens to the output, going back just to insert
 * an opening parenthesis once an operation is found. On the way they collect the names to check
 * and the variables read and assigned. At the end the variables are compared and WriteTokenCode
 * makes the bytes. A mistake from the lexer, the compiler or the writer is thrown as a
 * ScriptMistake, which CompileScript catches and returns.
 */
#include "pack/script/script_compiler.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "core/text/text.h"
#include "data/script/command_call.h"
#include "pack/script/code_writer.h"
#include "pack/script/script_lexer.h"
#include "script/commands/command_table.h"

namespace pack {
namespace {

// A higher number binds tighter, and operators with the same number group from the left. The
// lowest must be at least 1, since 0 means no operator.
constexpr auto kPrecedences = std::to_array<std::pair<Token, int>>({
    {Token::Or, 1},
    {Token::And, 2},
    {Token::BitOr, 3},
    {Token::BitAnd, 4},
    {Token::Equal, 5},
    {Token::NotEqual, 5},
    {Token::Less, 6},
    {Token::LessEqual, 6},
    {Token::Greater, 6},
    {Token::GreaterEqual, 6},
    {Token::Add, 7},
    {Token::Subtract, 7},
    {Token::Multiply, 8},
    {Token::Divide, 8},
    {Token::Remainder, 8},
});

constexpr std::array kAssignments = {Token::Assign,         Token::AddAssign,
                                     Token::SubtractAssign, Token::MultiplyAssign,
                                     Token::DivideAssign,   Token::RemainderAssign};

// 0 for a token that is no two-operand operator.
int PrecedenceOf(Token token) {
  const auto* row = std::ranges::find(kPrecedences, token, &std::pair<Token, int>::first);
  return row == kPrecedences.end() ? 0 : row->second;
}

bool IsStep(Token token) { return token == Token::Increment || token == Token::Decrement; }

// The word that describes an argument, such as "questid"; empty unless it stands for a name.
std::string_view NameKindOf(const SScriptCommand& command, size_t argument) {
  // Skips one comma for each earlier argument: in "questid,itemtypeid[3]", argument 1 gives
  // "itemtypeid". A word must follow its comma directly, because a space ends it.
  std::string_view rest = command.argumentText;
  for (size_t i = 0; i < argument; ++i) {
    const size_t comma = rest.find(',');
    // The command table describes fewer arguments than this.
    if (comma == std::string_view::npos) return {};
    rest.remove_prefix(comma + 1);
  }
  const std::string_view word = rest.substr(0, rest.find_first_of(", ["));
  return word.ends_with("id") && word != "id" ? word : std::string_view();
}

[[noreturn]] void Fail(const Lexeme& at, std::string reason) {
  throw ScriptMistake{at.line, std::move(reason)};
}

// The interpreter knows next to no precedence, and a skipped `if` takes any `else` after it. So
// the tokens that come out have parentheses around every operation and braces around every branch.
class Compiler {
 public:
  explicit Compiler(std::vector<Lexeme> source) : source_(std::move(source)) {}

  CompiledScript Compile() {
    while (!NextIs(Token::End)) Statement();
    // Checked after the whole script, so an assignment may stand further down than the read. Order
    // in the text plays no part, and the first read without an assignment is reported.
    for (const Lexeme& variable : readVariables_) {
      if (assignedVariables_.contains(variable.text)) continue;
      Fail(variable, "'" + variable.text + "' is never given a value (a name needs quotes)");
    }
    return {WriteTokenCode(output_), std::move(names_)};
  }

 private:
  const Lexeme& Next(size_t ahead = 0) const {
    // Looking past the end gives the last lexeme again, which is Token::End. SplitScript puts one
    // there even for an empty script, so the list has at least one element.
    return source_[std::min(position_ + ahead, source_.size() - 1)];
  }
  bool NextIs(Token token, size_t ahead = 0) const { return Next(ahead).token == token; }
  // The reference stays valid during the whole compilation, since source_ does not change after
  // construction.
  const Lexeme& Take() { return source_[std::min(position_++, source_.size() - 1)]; }

  bool TakeIf(Token token) {
    if (!NextIs(token)) return false;
    Take();
    return true;
  }

  [[noreturn]] void FailExpecting(const std::string& what) const {
    const std::string found = NextIs(Token::End) ? "the end" : "'" + Next().text + "'";
    Fail(Next(), "expected " + what + " but found " + found);
  }

  const Lexeme& Expect(Token token, const std::string& what) {
    if (!NextIs(token)) FailExpecting(what);
    return Take();
  }

  void Emit(Lexeme lexeme) { output_.push_back(std::move(lexeme)); }
  // Leaves the line at 0, for which the writer makes no line mark.
  void Emit(Token token) { output_.push_back({token}); }
  void Copy(Token token, const std::string& what) { Emit(Expect(token, what).token); }

  // Wraps everything written since `start`. Positions that outer calls hold are not after `start`,
  // so the insertion does not spoil them.
  void Parenthesise(size_t start) {
    output_.insert(output_.begin() + static_cast<ptrdiff_t>(start), {Token::OpenParenthesis});
    Emit(Token::CloseParenthesis);
  }

  // An empty statement writes nothing, and a block or an `if` returns early because no ';' follows
  // it. What is neither a call nor a `return` has to be an assignment.
  void Statement() {
    if (TakeIf(Token::StatementEnd)) return;
    if (TakeIf(Token::BlockStart)) return RestOfBlock();
    if (NextIs(Token::If)) return IfStatement();
    if (NextIs(Token::Return)) {
      Emit(Take());
    } else if (AtCall()) {
      Call();
    } else {
      Assignment();
    }
    Copy(Token::StatementEnd, "';'");
  }

  // Token code has braces only around branches.
  void RestOfBlock() {
    while (!NextIs(Token::BlockEnd) && !NextIs(Token::End)) Statement();
    Expect(Token::BlockEnd, "'}'");
  }

  // An `else` goes to the nearest `if`: `if (a) if (b) x = 1; else x = 2;` comes out as `if (a) {
  // if (b) { x = 1; } else { x = 2; } }`. An `else if` needs no case of its own, as Branch takes
  // the second `if` as its statement.
  void IfStatement() {
    Emit(Take());
    Copy(Token::OpenParenthesis, "'('");
    Expression();
    Copy(Token::CloseParenthesis, "')'");
    Branch();
    if (!TakeIf(Token::Else)) return;
    Emit(Token::Else);
    Branch();
  }

  void Branch() {
    Emit(Token::BlockStart);
    Statement();
    Emit(Token::BlockEnd);
  }

  // Takes `++x`, `x++` and `x = ...` with its compound forms. Each of them counts as giving the
  // variable a value.
  void Assignment() {
    const bool stepsFirst = IsStep(Next().token);
    if (stepsFirst) Emit(Take());
    assignedVariables_.insert(Variable(stepsFirst ? "a variable" : "a statement").text);
    if (stepsFirst) return;
    if (IsStep(Next().token)) return Emit(Take());
    if (std::ranges::count(kAssignments, Next().token) == 0) FailExpecting("an assignment");
    Emit(Take());
    Expression();
  }

  // Callers have ruled out a call, so a command's name here lacks its parentheses, and a word
  // before a dot is a target without quotes. Both get a reason of their own, as the general
  // message would mislead.
  const Lexeme& Variable(const std::string& what) {
    const Lexeme& name = Expect(Token::Variable, what);
    if (FindScriptCommand(name.text)) Fail(name, "the command '" + name.text + "' needs '()'");
    if (NextIs(Token::Dot)) Fail(name, "the target '" + name.text + "' needs quotes");
    Emit(name);
    return name;
  }

  // Takes operators that bind at least as tightly as `weakest`. In `a - b * c - d`, the first `-`
  // asks for a right side of at least 8, which takes `b * c` and stops at the second `-`. The loop
  // then wraps the left part and goes on, which gives `((a - (b * c)) - d)`.
  void Expression(int weakest = 1) {
    const size_t start = output_.size();
    Unary();
    while (PrecedenceOf(Next().token) >= weakest) {
      const Token operation = Take().token;
      Emit(operation);
      // One more than its own precedence leaves an equal operator to this loop, so `a - b - c`
      // becomes `((a - b) - c)`.
      Expression(PrecedenceOf(operation) + 1);
      Parenthesise(start);
    }
  }

  // `!a` becomes `(!a)` and `-a` becomes `(0 - a)`. Both bind tighter than any two-operand
  // operator: `-a * b` gives `((0 - a) * b)`.
  void Unary() {
    const size_t start = output_.size();
    if (TakeIf(Token::Subtract)) {
      const int line = Next().line;
      // Folding the sign into the number lets -2147483648 through: written as a subtraction from
      // 0, its 2147483648 would not fit in 32 bits.
      if (NextIs(Token::Number32)) return Emit({Token::Number32, "", -Take().number, line});
      Emit({Token::Number32, "", 0, line});
      Emit(Token::Subtract);
    } else if (TakeIf(Token::Not)) {
      Emit(Token::Not);
    } else {
      return Operand();
    }
    Unary();
    Parenthesise(start);
  }

  void Operand() {
    if (AtCall()) {
      Call();
    } else if (NextIs(Token::Number32) || NextIs(Token::Text)) {
      Emit(Take());
    } else if (TakeIf(Token::OpenParenthesis)) {
      // The parentheses of the source are dropped, since each operation inside brings its own.
      // Extra ones thus add nothing to the depth that the writer limits.
      Expression();
      Expect(Token::CloseParenthesis, "')'");
    } else {
      readVariables_.push_back(Variable("a value"));
    }
  }

  // Two lexemes are enough to decide: a text before a dot is a target, a word before '(' a
  // command.
  bool AtCall() const {
    return (NextIs(Token::Text) && NextIs(Token::Dot, 1)) ||
           (NextIs(Token::Variable) && NextIs(Token::OpenParenthesis, 1));
  }

  void Call() {
    // Target runs, and writes its tokens, just when a text comes first; a call without a target is
    // checked like one for an object or monster.
    const bool toPlayer = NextIs(Token::Text) && Target();
    const Lexeme& name = Expect(Token::Variable, "a command");
    const SScriptCommand* command = FindScriptCommand(name.text);
    if (!command) Fail(name, "unknown command '" + name.text + "'");
    const uint8_t kinds =
        toPlayer ? CommandTarget::kPlayer : CommandTarget::kObject | CommandTarget::kMonster;
    if (!IsCommandAllowed(kinds, command->opcode)) {
      Fail(name, "'" + name.text + (toPlayer ? "' is not" : "' is only") + " for \"player\"");
    }
    // The command's opcode itself serves as the token.
    Emit({static_cast<Token>(command->opcode), name.text, 0, name.line});
    Arguments(*command);
  }

  // Returns whether the target is the player.
  bool Target() {
    const Lexeme& target = Take();
    Emit({Token::ObjectName, target.text, 0, target.line});
    Copy(Token::Dot, "'.'");
    if (CompareTextNoCase(target.text, kPlayerTargetName) == 0) return true;
    // The player and the script's own object need no lookup in the world; any other target is
    // noted.
    if (CompareTextNoCase(target.text, kThisTargetName) != 0) NoteName("mapobjid", target);
    return false;
  }

  void Arguments(const SScriptCommand& command) {
    Copy(Token::OpenParenthesis, "'('");
    for (size_t index = 0; !NextIs(Token::CloseParenthesis); ++index) {
      if (index > 0) Copy(Token::Comma, "',' or ')'");
      // Tested before the argument is compiled, so exactly kMaxArguments of them pass.
      if (index == CommandCall::kMaxArguments) Fail(Next(), "too many arguments");
      Expression();
      // Any other argument ends with a parenthesis.
      if (output_.back().token == Token::Text) NoteName(NameKindOf(command, index), output_.back());
    }
    Copy(Token::CloseParenthesis, "')'");
  }

  void NoteName(std::string_view kind, const Lexeme& name) {
    if (kind.empty() || name.text.empty()) return;
    names_.push_back({std::string(kind), name.text, name.line});
  }

  std::vector<Lexeme> source_;
  size_t position_ = 0;
  std::vector<Lexeme> output_;
  std::vector<ScriptNameUse> names_;
  // Copies in the order of reading, so that Compile can report the line of the first bad one.
  std::vector<Lexeme> readVariables_;
  std::set<std::string> assignedVariables_;
};

}  // namespace

CompiledScript CompileScript(std::string_view source, int firstLine) {
  try {
    // Anything thrown that is not a ScriptMistake passes through to the caller.
    return Compiler(SplitScript(source, firstLine)).Compile();
  } catch (const ScriptMistake& mistake) {
    return {.mistake = mistake};
  }
}

}  // namespace pack
