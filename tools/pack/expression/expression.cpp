/*
 * Works out expressions in a single pass, without building a tree. Reading descends from a choice
 * to binary operations to operands, and an operand may hold a whole choice again, in brackets or
 * as a function's argument. Values are texts throughout and become numbers only where an operator
 * or a function asks for them. Substitute() cuts the expressions out of a longer text and puts
 * their values in their place.
 */
#include "pack/expression/expression.h"

#include <cctype>
#include <cmath>

#include "pack/expression/functions.h"
#include "pack/source/words.h"

namespace pack {
namespace {

// A higher precedence binds more tightly: in 1+2*3 the right side of + takes the * with it.
struct Operator {
  std::string_view symbol;
  int precedence;
};

// Longer symbols stand before the shorter ones that they begin with.
constexpr Operator kOperators[] = {{"||", 1}, {"&&", 2}, {"==", 3}, {"!=", 3}, {"<=", 4},
                                   {">=", 4}, {"<", 4},  {">", 4},  {"+", 5},  {"-", 5},
                                   {"*", 6},  {"/", 6},  {"%", 6}};

std::string Truth(bool value) { return value ? "1" : "0"; }

// Compares as texts first, then as numbers, so 1.0 equals 1. A number never equals a text that is
// not one.
bool AreEqual(const std::string& left, const std::string& right) {
  const auto number = ParseNumber(left);
  return left == right || (number && number == ParseNumber(right));
}

// Works an expression out while reading it. A branch that is not taken is read with `live` unset,
// which looks nothing up and so cannot fail on a value.
class Evaluator {
 public:
  Evaluator(std::string_view text, const Scope& scope, const Place& place)
      : text_(text), rest_(text), scope_(scope), place_(place) {}

  // The expression must be used up: "1 2" fails at the 2.
  std::string Whole() {
    std::string value = Choice(true);
    SkipBlanks();
    if (!rest_.empty()) Fail("unexpected '" + std::string(rest_) + "'");
    return value;
  }

 private:
  // Both branches have to be read, since only reading moves past them, but at most one is live.
  // The last branch is a choice itself, so a ? b : c ? d : e groups to the right.
  std::string Choice(bool live) {
    std::string condition = Binary(0, live);
    if (!Take("?")) return condition;
    const bool holds = IsTrue(condition);
    const std::string yes = Choice(live && holds);
    Expect(":");
    const std::string no = Choice(live && !holds);
    return holds ? yes : no;
  }

  // Takes only operators that bind more tightly than `above`. The right side is read with the
  // operator's own precedence, which groups equal ones from the left: in 10-4-3 the right side of
  // the first minus stops at 4, giving 6 and then 3.
  std::string Binary(int above, bool live) {
    std::string left = Operand(live);
    while (const Operator* op = TakeOperator(above)) {
      // A true left side settles ||, a false one settles &&. The right side is then read without
      // being live, and the left value itself is the result: 'red' || 'blue' gives red.
      const bool decided = op->symbol == (IsTrue(left) ? "||" : "&&");
      const std::string right = Binary(op->precedence, live && !decided);
      if (live && !decided) left = Apply(op->symbol, left, right);
    }
    return left;
  }

  std::string Apply(std::string_view op, const std::string& left, const std::string& right) const {
    // Only reached when the left side has not settled the matter, so the right value is the result
    // as it stands, not turned into 1 or 0.
    if (op == "||" || op == "&&") return right;
    if (op == "==" || op == "!=") return Truth(AreEqual(left, right) == (op == "=="));
    const double a = AsNumber(left, place_);
    const double b = AsNumber(right, place_);
    if (op == "<") return Truth(a < b);
    if (op == ">") return Truth(a > b);
    if (op == "<=") return Truth(a <= b);
    if (op == ">=") return Truth(a >= b);
    if (op == "+") return NumberText(a + b);
    if (op == "-") return NumberText(a - b);
    if (op == "*") return NumberText(a * b);
    if (b == 0) Fail("division by zero");
    // The remainder takes the sign of the divisor: -7 % 3 is -7 - 3 * -3 = 2, where C++ would give
    // -1.
    return NumberText(op == "/" ? a / b : a - b * std::floor(a / b));
  }

  std::string Operand(bool live) {
    if (Take("!")) return Truth(!IsTrue(Operand(live)));
    if (Take("-")) {
      const std::string value = Operand(live);
      // In a branch that is not taken, the value may be the empty text of an unknown name, which
      // must not be read as a number.
      return live ? NumberText(-AsNumber(value, place_)) : value;
    }
    if (Take("(")) {
      std::string value = Choice(live);
      Expect(")");
      return value;
    }
    if (Take("'")) {
      // Without a closing quote this takes all the rest, and the next line reports the missing
      // quote.
      std::string text = TakeFirst(rest_.find('\''));
      Expect("'");
      return text;
    }
    std::string word = TakeWord();
    // Only a word that begins with a letter is a name; 12 and #a86 stand for themselves. The word
    // is never empty, as TakeWord() fails first.
    if (!std::isalpha(static_cast<unsigned char>(word[0]))) return word;
    if (Take("(")) return Call(word, live);
    const std::string* value = scope_.Find(word);
    if (!value && live) Fail("unknown name '" + word + "'");
    return value ? *value : "";
  }

  // At least one argument is read, so empty brackets are an error. In a branch that is not taken,
  // not even the function's name is checked.
  std::string Call(const std::string& name, bool live) {
    std::vector<std::string> arguments;
    do {
      arguments.push_back(Choice(live));
    } while (Take(","));
    Expect(")");
    return live ? CallFunction(name, arguments, place_) : "";
  }

  // A name, a number or a #colour.
  std::string TakeWord() {
    size_t length = 0;
    for (const char c : rest_) {
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '#') break;
      ++length;
    }
    if (length == 0) Fail("a value is missing");
    return TakeFirst(length);
  }

  std::string TakeFirst(size_t length) {
    std::string first(rest_.substr(0, length));
    rest_.remove_prefix(first.size());
    return first;
  }

  const Operator* TakeOperator(int above) {
    for (const Operator& op : kOperators) {
      // The precedence is tested first because Take() consumes the symbol; an operator that binds
      // too loosely must stay for the caller further up.
      if (op.precedence > above && Take(op.symbol)) return &op;
    }
    return nullptr;
  }

  void SkipBlanks() {
    while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_[0]))) {
      rest_.remove_prefix(1);
    }
  }

  bool Take(std::string_view symbol) {
    SkipBlanks();
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(symbol.size());
    return true;
  }

  void Expect(std::string_view symbol) {
    if (!Take(symbol)) Fail("'" + std::string(symbol) + "' is missing");
  }

  [[noreturn]] void Fail(const std::string& reason) const {
    throw SourceError(place_, reason + " in {" + std::string(text_) + "}");
  }

  // The whole text is kept for error messages, while `rest_` loses what has been read from its
  // front.
  std::string_view text_;
  std::string_view rest_;
  const Scope& scope_;
  const Place& place_;
};

}  // namespace

std::string Evaluate(std::string_view expression, const Scope& scope, const Place& place) {
  return Evaluator(expression, scope, place).Whole();
}

// Numbers beyond a billion either way are refused before the conversion to int. 2.7 gives 2, and
// -2.5 gives -3.
int EvaluateInt(std::string_view expression, const Scope& scope, const Place& place) {
  constexpr double kLimit = 1e9;
  const double number = AsNumber(Evaluate(expression, scope, place), place);
  if (std::abs(number) > kLimit) throw SourceError(place, "the number is too large");
  return static_cast<int>(std::floor(number));
}

bool IsTrue(std::string_view value) { return !value.empty() && value != "0" && value != "false"; }

// Values are not searched for braces again. An expression ends at the first closing brace, even
// one inside quotes. A closing brace outside an expression stays as it is, so "{{a}" gives "{a}".
std::string Substitute(std::string_view text, const Scope& scope, const Place& place) {
  std::string result;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    result += text.substr(0, open);
    text.remove_prefix(open + 1);
    if (text.starts_with('{')) {
      result += '{';
      text.remove_prefix(1);
      continue;
    }
    const size_t close = text.find('}');
    if (close == std::string_view::npos) throw SourceError(place, "'}' is missing");
    result += Evaluate(text.substr(0, close), scope, place);
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace pack
