#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/text/variant.h"
#include "script/language/script_error.h"
#include "script/language/token.h"

// The operands of one run, and the operators that combine them. Both the number of entries and the
// length of a text are bounded, so that no script can eat up the memory.
class ValueStack {
 public:
  size_t Size() const { return entries_.size(); }

  ScriptError Push(SVariant value);
  // The entry keeps the value that the variable has now, and can be assigned to.
  ScriptError PushVariable(SVariant& variable);
  // The stack must not be empty.
  SVariant Pop();
  void CutTo(size_t size);

  // Adds a text constant to the value on top.
  ScriptError JoinText(std::string_view text);
  // Takes the operator's operands and pushes its result. Assignments, `++` and `--` have none.
  ScriptError ApplyOperator(Token operation);

 private:
  struct Entry {
    SVariant value;
    SVariant* variable = nullptr;
  };

  ScriptError PushEntry(Entry entry);
  Entry PopEntry();
  ScriptError ApplyUnary(Token operation);
  ScriptError ApplyBinary(Token operation);

  std::vector<Entry> entries_;
};
