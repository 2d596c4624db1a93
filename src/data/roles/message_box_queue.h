#pragma once

#include <string_view>

// Takes a text that deserves a box of its own, with an "Ok" button. The box opens when the game
// screen reaches it among its queued events.
class MessageBoxQueue {
 public:
  // Stands for the sound that any box makes.
  static constexpr std::string_view kUsualSound{};

  virtual ~MessageBoxQueue() = default;

  virtual void QueueMessage(std::string_view text, std::string_view soundName) = 0;
};
