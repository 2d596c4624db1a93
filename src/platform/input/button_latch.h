#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/host.h"

// Makes a keyboard fit to be polled. Every press is seen by exactly one poll, however short it was
// and in the order of pressing; a button is seen again only once it has been held for a while.
class ButtonLatch {
 public:
  static constexpr uint64_t kHoldMilliseconds = 250;

  void Press(Button button);
  void Release(Button button);
  std::vector<Button> Poll(uint64_t milliseconds);
  // Drops the presses that no poll has seen yet, and a button that is down now is seen again only
  // once it has been released and pressed anew.
  void Forget();

 private:
  static constexpr size_t kMostUnseen = 16;

  std::deque<Button> unseen_;
  std::map<Button, std::optional<uint64_t>> held_;  // With the time at which a poll saw the press.
  std::set<Button> forgotten_;                      // Held since before Forget.
};
