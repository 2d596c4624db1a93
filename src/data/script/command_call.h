#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/text/variant.h"
#include "data/script/opcode.h"

// One command of a script, as its target's `ExecCommand` sees it. The target reads the arguments
// (counted from 0) and, if the command is a query, gives a result. A target ignores the commands
// that it does not know.
struct CommandCall {
  static constexpr size_t kMaxArguments = 3;

  Opcode opcode = Opcode::GetGlobal;
  // An argument that the script left out is the empty text, whose number is 0.
  std::array<SVariant, kMaxArguments> arguments{
      SVariant(std::string_view()), SVariant(std::string_view()), SVariant(std::string_view())};
  std::optional<SVariant> result;
  // Set by a target whose looks the command changed, to have its square drawn anew.
  bool changed = false;

  int32_t Number(size_t index) const { return arguments[index].GetNumber(); }
  std::string_view Text(size_t index) const { return arguments[index].GetText(); }

  // A `bool` answers 1 or 0.
  void Return(int32_t number) { result = SVariant(number); }
  void ReturnText(std::string_view text) { result = SVariant(text); }
};
