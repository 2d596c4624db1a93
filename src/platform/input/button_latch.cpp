/*
 * Queues new presses and hands them out one per poll; buttons held down are reported only by a
 * poll that finds the queue empty.
 */
#include "platform/input/button_latch.h"

void ButtonLatch::Press(Button button) {
  const bool isNew = held_.emplace(button, std::nullopt).second;
  if (!isNew) return;
  // A seventeenth unread press pushes out the oldest.
  if (unseen_.size() == kMostUnseen) unseen_.pop_front();
  unseen_.push_back(button);
}

void ButtonLatch::Release(Button button) {
  held_.erase(button);
  forgotten_.erase(button);
}

void ButtonLatch::Forget() {
  unseen_.clear();
  for (const auto& [button, seenAt] : held_) forgotten_.insert(button);
}

std::vector<Button> ButtonLatch::Poll(uint64_t milliseconds) {
  if (!unseen_.empty()) {
    const Button pressed = unseen_.front();
    unseen_.pop_front();
    if (held_.contains(pressed)) held_[pressed] = milliseconds;
    return {pressed};
  }
  std::vector<Button> down;
  for (const auto& [button, seenAt] : held_) {
    if (forgotten_.contains(button)) continue;
    // A press seen at 1000 counts as held from 1250. One without a time was pushed out of the
    // queue unread, and shows at once.
    if (!seenAt || milliseconds - *seenAt >= kHoldMilliseconds) down.push_back(button);
  }
  return down;
}
