/*
 * Gives scripts the global values, random numbers and item prices. Globals live in the content's
 * table and are looked up by name at every call; setting one replaces its whole value, so a number
 * can give way to a text.
 */
#include "core/random/random.h"
#include "data/content.h"
#include "data/script/command_call.h"
#include "script/commands/world_commands.h"
#include "script/script_scope.h"
#include "world/world_context.h"

namespace {

void SetGlobal(SGlobalTable& globals, std::string_view name, const SVariant& value) {
  // A name that the table lacks is ignored: scripts can change globals but not create them here.
  if (SGlobal* global = globals.Find(name)) global->value = value;
}

int ItemValue(const GameContent& content, std::string_view typeName) {
  const SItemType* type = content.itemTypes.FindType(typeName);
  // An unknown type gives 0, which a script cannot tell from a worthless item.
  return type ? type->GetValue(content) : 0;
}

}  // namespace

void ExecValueCommand(const ScriptScope& scope, CommandCall& call) {
  SGlobalTable& globals = scope.content.globals;
  switch (call.opcode) {
    case Opcode::GetGlobal: return call.Return(globals.GetNumber(call.Text(0)));
    case Opcode::GetGlobalStr: return call.ReturnText(globals.GetText(call.Text(0)));
    case Opcode::SetGlobal: return SetGlobal(globals, call.Text(0), SVariant(call.Number(1)));
    case Opcode::SetGlobalStr: return SetGlobal(globals, call.Text(0), SVariant(call.Text(1)));
    case Opcode::Random: return call.Return(scope.world.random.Next(call.Number(0)));
    case Opcode::ItemValue: return call.Return(ItemValue(scope.content, call.Text(0)));
    default: return;
  }
}
