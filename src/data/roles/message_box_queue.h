#pragma once

#include <string_view>

// Takes a text that deserves a box of its own, with an "Ok" button. The box opens when the game
// screen reaches it among its queued events.
class MessageBoxQueue {
 public:
  // The sound that any box makes.
  static constexpr std::string_view kUsualSound = "bsnd_click";
  static constexpr std::string_view kNoSound{};

  virtual ~MessageBoxQueue() = default;

  virtual void QueueMessage(std::string_view text, std::string_view soundName) = 0;
};
