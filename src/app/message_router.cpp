/*
 * Expands the text's macros first, whatever the mode, then hands the result to the one output that
 * the script context's mode selects; the style goes along only to the game's message lines.
 */
#include "app/message_router.h"

#include <string>

#include "script/script_engine.h"

void MessageRouter::ShowMessage(std::string_view text, MessageStyle style) {
  const std::string expanded = scripts_.ExpandTextMacros(text);
  const ScriptOutputs outputs = scripts_.Outputs();
  switch (scripts_.GetContext().mode) {
    case OutputMode::Game:
      if (outputs.game) outputs.game->AddMessageLine(expanded, style);
      break;
    case OutputMode::Conversation:
      if (outputs.conversation) outputs.conversation->AppendText(expanded);
      break;
    case OutputMode::Scene:
      if (outputs.scene) outputs.scene->ShowText(expanded);
      break;
    case OutputMode::None: break;
  }
}
