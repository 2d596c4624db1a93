#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "core/names/name.h"
#include "data/tables/content_table.h"

// A compiled script that maps, scenes and other scripts run by name.
struct SScript {
  SName name;
  std::vector<uint8_t> code;
  uint8_t spareByte = 5;  // Stored, but no rule reads it.

  void Serialize(SStream& stream, int version);
};

enum class ScriptOutcome : int8_t {
  NotFound = -1,
  NotCompleted = 0,  // The script has no code, or it stopped early.
  Completed = 1,
};

// The named scripts of the loaded worlds.
class SScriptTable
    : public ContentTable<SScript, SectionTag::Scripts, SectionForm::RecordPerEntry> {
 public:
  // Runs token code; true when the run stopped at the end of the code or of a block.
  using Interpreter = std::function<bool(std::span<const uint8_t> code)>;

  ScriptOutcome RunByName(std::string_view name, const Interpreter& run) const;
};
