#pragma once

#include <optional>
#include <string_view>

struct CommandCall;
struct ScriptScope;

// The engine's own handlers, one for each CommandGroup and each in a file of that name.

// Globals, random numbers and prices.
void ExecValueCommand(const ScriptScope& scope, CommandCall& call);
// Reading and passing time.
void ExecClockCommand(const ScriptScope& scope, CommandCall& call);
// The event that started the script.
void ExecEventCommand(const ScriptScope& scope, CommandCall& call);
// Messages, questions, lists, conversations and scenes.
void ExecDialogueCommand(const ScriptScope& scope, CommandCall& call);
// The map, its fog, the weather and sound.
void ExecSurroundingsCommand(const ScriptScope& scope, CommandCall& call);
// Bringing, removing, angering and calming monsters.
void ExecPopulationCommand(const ScriptScope& scope, CommandCall& call);

// A time is written as "7pm", "830am" or "1230"; without "am" it lies after noon. Anything else
// lets no time pass.
void PassTimeTo(const ScriptScope& scope, std::string_view timeOfDay);
// The minute of the day that such a time names.
std::optional<int> ParseTimeOfDay(std::string_view text);
