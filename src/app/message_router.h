#pragma once

#include <string_view>

#include "data/roles/message_sink.h"

class SScriptEngine;

// Shows each line of running commentary, from the player's record or from a script, on the screen
// that the script engine's output mode names, with its text macros expanded. In no mode, or before
// that screen is connected, the line is dropped.
class MessageRouter final : public MessageSink {
 public:
  explicit MessageRouter(const SScriptEngine& scripts) : scripts_(scripts) {}

  void ShowMessage(std::string_view text, MessageStyle style) override;

 private:
  const SScriptEngine& scripts_;
};
