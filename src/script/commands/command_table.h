#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "data/script/opcode.h"

// The kinds of target that a command is meant for; a row's `targets` is a set of these bits.
struct CommandTarget {
  static constexpr uint8_t kWorld = 1;
  static constexpr uint8_t kObject = 2;
  static constexpr uint8_t kMonster = 4;
  static constexpr uint8_t kPlayer = 8;
};

// Who carries a command out: the target that the script names, or, whatever it names, one of the
// engine's own groups of handlers.
enum class CommandGroup {
  Target,
  Clock,
  Event,
  Dialogue,
  Surroundings,
  Population,
  Values,
};

// One command of the script language. The count and the text of the arguments only describe them:
// any command can be called with any number.
struct SScriptCommand {
  Opcode opcode;
  std::string_view name;
  int argumentCount;
  uint8_t targets;
  std::string_view argumentText;
  CommandGroup group = CommandGroup::Target;
};

// Every command, in the order of the opcodes.
std::span<const SScriptCommand> ScriptCommands();

const SScriptCommand& GetScriptCommand(Opcode opcode);

// Null when there is no such command.
const SScriptCommand* FindScriptCommand(uint8_t tokenByte);
const SScriptCommand* FindScriptCommand(std::string_view name);

// Whether the command is meant for a target of one of these kinds. World commands suit them all.
bool IsCommandAllowed(uint8_t targetKinds, Opcode opcode);
