#pragma once

#include <string_view>

#include "script/language/script_error.h"

struct CommandCall;
struct ScriptScope;

// Hands a command to its group of handlers or, when it has none, to the target of that name: the
// player, a monster or a map object. The only error is a target that does not exist.
ScriptError DispatchCommand(const ScriptScope& scope, std::string_view targetName,
                            CommandCall& call);
