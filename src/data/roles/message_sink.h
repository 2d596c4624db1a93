#pragma once

#include <string_view>

enum class MessageStyle { Plain, Emphasised };

// Takes a line of running commentary ("You have found a key.") and shows it wherever the player is
// reading just now: the message box of the game screen, a conversation or a scene. Text macros are
// expanded on the way.
class MessageSink {
 public:
  virtual ~MessageSink() = default;

  virtual void ShowMessage(std::string_view text, MessageStyle style) = 0;
};
