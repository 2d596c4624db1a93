/*
 * Measures how much of the stack was never used by counting the intact paint from its low end, and
 * alerts when that is under 4096 bytes.
 */
#include "core/memory/stack_block.h"

#include <algorithm>

#include "core/device/alerts.h"

namespace {

constexpr uint8_t kPaint = 0x55;
constexpr uint32_t kLeastUntouched = 4096;

}  // namespace

StackBlock::StackBlock(size_t size) : bytes_(size + kBytesAboveTop, kPaint) {}

void StackBlock::CheckStackOverflow(FormManager& forms) const {
  const auto touched = std::find_if(bytes_.begin(), bytes_.end() - kBytesAboveTop,
                                    [](uint8_t byte) { return byte != kPaint; });
  // If the first changed byte is at index 3000, then 3000 bytes are untouched and the alert shows
  // that number.
  const auto untouched = static_cast<uint32_t>(touched - bytes_.begin());
  if (untouched >= kLeastUntouched) return;
  AlertWithNumber(forms,
                  "possible stack overflow: %lu. " + ContactRequest() + " and send the value.",
                  untouched);
}
