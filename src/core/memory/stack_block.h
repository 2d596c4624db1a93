#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class FormManager;

// A stack of the game's own. It starts out painted, so that the paint that is left shows how close
// it has come to overflowing.
class StackBlock {
 public:
  explicit StackBlock(size_t size);

  // The stack grows from the end toward the start.
  std::span<uint8_t> Bytes() { return std::span(bytes_).first(bytes_.size() - kBytesAboveTop); }

  // Shows an alert when little of the paint is left.
  void CheckStackOverflow(FormManager& forms) const;

 private:
  static constexpr size_t kBytesAboveTop = 4;

  std::vector<uint8_t> bytes_;
};
