/*
 * Reads and writes script records, and runs one by name through an interpreter that the caller
 * supplies.
 */
#include "data/tables/script_table.h"

namespace {

constexpr uint8_t kScriptTag = 40;
constexpr int kVersionWithSpareByte = 52;

}  // namespace

void SScript::Serialize(SStream& stream, int version) {
  stream.Tag(kScriptTag);
  stream.Name(name);
  if (version >= kVersionWithSpareByte) stream.Value8(spareByte);
  stream.SizedBlock(code);
}

ScriptOutcome SScriptTable::RunByName(std::string_view name, const Interpreter& run) const {
  const SScript* script = FindByName(name);
  if (!script) return ScriptOutcome::NotFound;
  // Empty code never reaches `run`; it counts as not completed, as does a run that returns false.
  return !script->code.empty() && run(script->code) ? ScriptOutcome::Completed
                                                    : ScriptOutcome::NotCompleted;
}
