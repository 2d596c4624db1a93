// Scripts are token code stored with the world. Any bytes end, with an answer or an error.

#include <cstdint>
#include <span>

#include "script/language/script_interpreter.h"
#include "support/recording_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RecordingCommands commands;
  SScriptInterpreter interpreter;
  // A command may start a run of its own, as "default" does through an arrival script.
  int nested = 0;
  commands.onCommand = [&] {
    if (nested++ < 2) (void)interpreter.Run({data, size}, commands);
  };
  (void)interpreter.Run({data, size}, commands);
  return 0;
}
