#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

// A mistake in a script's text. The caller knows the file and puts its name in front.
struct ScriptMistake {
  int line = 0;
  std::string reason;
};

// A text constant by which a script names something of the world, so that the caller can check
// that it exists. `kind` is the argument's word in the command table: "globalid", "itemtypeid",
// "mapobjid" (also for a command's target), "questid", "soundid" and so on.
struct ScriptNameUse {
  std::string kind;
  std::string name;
  int line = 0;
};

struct CompiledScript {
  // The whole block, with its string constants: what a script record or a topic stores.
  std::vector<uint8_t> code;
  std::vector<ScriptNameUse> names;
  // The first mistake. With one, the other fields are empty.
  std::optional<ScriptMistake> mistake;
};

// Compiles the language of docs/scripts.md. `firstLine` is the line of its file on which `source`
// begins.
CompiledScript CompileScript(std::string_view source, int firstLine = 1);

}  // namespace pack
