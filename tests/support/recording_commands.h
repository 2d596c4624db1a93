#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/script/command_call.h"
#include "script/commands/command_table.h"
#include "script/language/script_interpreter.h"

// Stands in for the script engine. It writes each command down as `target.name(a|b|c);`, answers
// `random(n)` with n, and knows every target but "nobody".
class RecordingCommands final : public CommandRunner {
 public:
  ScriptError ExecCommand(std::string_view target, CommandCall& call) override {
    if (target == "nobody") return ScriptError::NotAnObject;
    if (call.opcode == Opcode::Random) {
      call.Return(call.Number(0));
      return ScriptError::None;
    }
    log.append(target).append(".").append(GetScriptCommand(call.opcode).name).append("(");
    log.append(call.Text(0)).append("|").append(call.Text(1)).append("|").append(call.Text(2));
    log.append(");");
    if (onCommand) onCommand();
    return ScriptError::None;
  }

  std::string log;
  std::function<void()> onCommand;
};
