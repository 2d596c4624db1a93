#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/text/variant.h"
#include "script/language/script_error.h"

struct CommandCall;

// Carries out the commands of a running script.
class CommandRunner {
 public:
  // `target` is the name that the script gave, or `kThisTargetName`.
  virtual ScriptError ExecCommand(std::string_view target, CommandCall& call) = 0;

 protected:
  ~CommandRunner() = default;
};

// How a run ended.
struct RunOutcome {
  ScriptError error = ScriptError::None;
  int line = 0;  // of the last line mark before the place where it stopped

  bool Succeeded() const { return error == ScriptError::None || error == ScriptError::Return; }
};

using ScriptVariables = std::map<std::string, SVariant, std::less<>>;

// Runs token code (token.h). Any bytes are safe to run, and a command may start another run. The
// variables are shared by all scripts and outlive a run, but are not saved with a game.
class SScriptInterpreter {
 public:
  // `code` must stay in place until the run ends.
  RunOutcome Run(std::span<const uint8_t> code, CommandRunner& commands);

  // Null when no script has used the name.
  const SVariant* FindVariable(std::string_view name) const;

 private:
  ScriptVariables variables_;
  int openRuns_ = 0;
};
