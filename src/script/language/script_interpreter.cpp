#include "script/language/script_interpreter.h"

#include "script/language/script_run.h"

namespace {

// Two teleporters that lead to each other would otherwise nest their scripts without end.
constexpr int kMaxOpenRuns = 8;

}  // namespace

RunOutcome SScriptInterpreter::Run(std::span<const uint8_t> code, CommandRunner& commands) {
  if (openRuns_ == kMaxOpenRuns) return {ScriptError::InvalidToken};
  ++openRuns_;
  const RunOutcome outcome = ScriptRun(code, variables_, commands).Execute();
  --openRuns_;
  return outcome;
}

const SVariant* SScriptInterpreter::FindVariable(std::string_view name) const {
  const auto found = variables_.find(name);
  return found == variables_.end() ? nullptr : &found->second;
}
