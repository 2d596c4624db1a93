/*
 * Holds operands as values, each with a link to its variable if it came from one, and applies
 * operators to the topmost entries. Operators work on the entry's copy of the value; assignments,
 * `++` and `--` write through the link. Popping does not check for an empty stack, so operand
 * counts are checked before an operator is applied.
 */
#include "script/language/value_stack.h"

#include <optional>
#include <utility>

namespace {

constexpr size_t kMaxEntries = 256;
constexpr size_t kMaxTextLength = 0xFFFF;

ScriptError CheckLength(const SVariant& value) {
  return value.GetText().size() > kMaxTextLength ? ScriptError::InvalidToken : ScriptError::None;
}

// Relies on the compound assignments having consecutive token values; `Assign` lies apart from
// them.
bool IsAssignment(Token operation) {
  return operation == Token::Assign ||
         (operation >= Token::AddAssign && operation <= Token::RemainderAssign);
}

// What the operator computes, or assigns; nothing for a token that is no such operator.
std::optional<SVariant> Combine(Token operation, SVariant left, const SVariant& right) {
  // `left` is a copy, so the compound operators leave the variable alone until the caller stores
  // the result.
  switch (operation) {
    case Token::Assign: return right;
    case Token::Add:
    case Token::AddAssign: return left += right;
    case Token::Subtract:
    case Token::SubtractAssign: return left -= right;
    case Token::Multiply:
    case Token::MultiplyAssign: return left *= right;
    case Token::Divide:
    case Token::DivideAssign: return left /= right;
    case Token::Remainder:
    case Token::RemainderAssign: return left %= right;
    case Token::BitAnd: return left &= right;
    case Token::BitOr: return left |= right;
    case Token::Equal: return SVariant(left == right);
    case Token::NotEqual: return SVariant(left != right);
    case Token::Less: return SVariant(left < right);
    case Token::LessEqual: return SVariant(left <= right);
    case Token::Greater: return SVariant(left > right);
    case Token::GreaterEqual: return SVariant(left >= right);
    // Both sides have been evaluated by now, so `&&` and `||` never skip the right one.
    case Token::And: return SVariant(left && right);
    case Token::Or: return SVariant(left || right);
    // Reached, for instance, by byte 94, which falls in the operator category but has no operator.
    default: return std::nullopt;
  }
}

}  // namespace

ScriptError ValueStack::Push(SVariant value) { return PushEntry({std::move(value)}); }

ScriptError ValueStack::PushVariable(SVariant& variable) {
  return PushEntry({variable, &variable});
}

SVariant ValueStack::Pop() { return PopEntry().value; }

// Only ever shrinks; a larger size would otherwise add blank entries.
void ValueStack::CutTo(size_t size) {
  if (size < entries_.size()) entries_.resize(size);
}

// Needs an entry on the stack, and changes that entry's value in place.
ScriptError ValueStack::JoinText(std::string_view text) {
  return CheckLength(entries_.back().value += text);
}

ScriptError ValueStack::ApplyOperator(Token operation) {
  const bool unary =
      operation == Token::Increment || operation == Token::Decrement || operation == Token::Not;
  if (Size() < (unary ? 1 : 2)) return ScriptError::RvalueRequired;
  return unary ? ApplyUnary(operation) : ApplyBinary(operation);
}

ScriptError ValueStack::PushEntry(Entry entry) {
  if (Size() == kMaxEntries) return ScriptError::InvalidToken;
  entries_.push_back(std::move(entry));
  return ScriptError::None;
}

ValueStack::Entry ValueStack::PopEntry() {
  Entry top = std::move(entries_.back());
  entries_.pop_back();
  return top;
}

// `!` pushes a plain value that cannot be assigned to. `++` and `--` change the variable itself
// and push nothing, so an operator waiting for their value finds no operand.
ScriptError ValueStack::ApplyUnary(Token operation) {
  Entry operand = PopEntry();
  if (operation == Token::Not) {
    operand.value.LogicalNot();
    return Push(std::move(operand.value));
  }
  if (!operand.variable) return ScriptError::LvalueRequired;
  if (operation == Token::Increment) {
    ++*operand.variable;
  } else {
    --*operand.variable;
  }
  return ScriptError::None;
}

ScriptError ValueStack::ApplyBinary(Token operation) {
  // The right operand was pushed last and comes off first: for `10 - 4`, 4 is popped before 10.
  const SVariant right = Pop();
  Entry left = PopEntry();
  if (IsAssignment(operation) && !left.variable) return ScriptError::LvalueRequired;
  std::optional<SVariant> result = Combine(operation, std::move(left.value), right);
  if (!result) return ScriptError::InvalidToken;
  // Checked before storing, so a text that grew too long leaves the variable as it was.
  if (const ScriptError error = CheckLength(*result); Stops(error)) return error;
  // An assignment leaves no value behind. In `a = b = 1` the inner one empties the stack down to
  // `a`, and the outer one fails with `RvalueRequired`.
  if (!IsAssignment(operation)) return Push(std::move(*result));
  *left.variable = std::move(*result);
  return ScriptError::None;
}
