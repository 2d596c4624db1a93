/*
 * Finds free feature numbers, reports full storage and passes each distinct note to the host once.
 */
#include "core/storage/storage.h"

#include <utility>

#include "core/device/alerts.h"
#include "core/device/creator.h"
#include "core/memory/memory.h"
#include "core/memory/stack_block.h"
#include "platform/handheld.h"

// Tries each number in the range once, going on from where the last call stopped. With 100 to 102
// in use and the counter at 100, the fourth try returns 103. The number is not reserved here, only
// passed over until the counter comes round again.
std::optional<uint16_t> Storage::TakeFeatureNumber() {
  for (int tries = kFirstFeatureNumber; tries < kFeatureNumberLimit; ++tries) {
    const uint16_t number = nextFeatureNumber_++;
    if (nextFeatureNumber_ == kFeatureNumberLimit) nextFeatureNumber_ = kFirstFeatureNumber;
    if (!handheld_.features.FtrGet({kGameCreator, number})) return number;
  }
  return std::nullopt;
}

void Storage::ReportStorageFull(uint32_t requiredBytes) const {
  constexpr uint32_t kKilobyte = 1024;
  const Heaps& heaps = handheld_.memory.heaps;
  const uint32_t available =
      handheld_.memory.MemCardInfo(0) - heaps.MemHeapFreeBytes(HeapId::Dynamic).freeBytes;
  // Both figures are rounded down, so 1500 bytes show as 1KB.
  AlertWithTwoNumbers(handheld_.forms,
                      "Not enough storage memory. Available: %luKB Required: %luKB",
                      available / kKilobyte, requiredBytes / kKilobyte);
  if (stack_) stack_->CheckStackOverflow(handheld_.forms);
  for (const HeapId heap : {HeapId::Dynamic, HeapId::Storage}) {
    if (heaps.MemHeapCheck(heap)) continue;
    AlertWithNumber(handheld_.forms, "Heap %lu is damaged.", static_cast<uint32_t>(heap));
  }
}

void Storage::NoteOnce(std::string line) {
  // The line has been moved into the set, so the host gets the set's copy.
  const auto [noted, isNew] = noted_.insert(std::move(line));
  if (isNew) handheld_.host.Note(*noted);
}
