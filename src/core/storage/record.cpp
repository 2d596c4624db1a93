/*
 * Carries the duty to give a record back: a move passes on the bytes and the callback and empties
 * the source, so each callback runs once at most.
 */
#include "core/storage/record.h"

#include <utility>

SRecord::SRecord(std::span<const uint8_t> data, std::function<void()> giveBack)
    : data_(data), giveBack_(std::move(giveBack)) {}

SRecord::SRecord(SRecord&& other) noexcept
    : data_(std::exchange(other.data_, {})), giveBack_(std::exchange(other.giveBack_, nullptr)) {}

SRecord& SRecord::operator=(SRecord&& other) noexcept {
  // Without this check, self-assignment would release the record it should keep.
  if (this == &other) return *this;
  Release();
  data_ = std::exchange(other.data_, {});
  giveBack_ = std::exchange(other.giveBack_, nullptr);
  return *this;
}

void SRecord::Release() {
  data_ = {};
  if (const auto giveBack = std::exchange(giveBack_, nullptr)) giveBack();
}
