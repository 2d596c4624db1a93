/*
 * Locks and unlocks the record behind a handle, and reads a picture's size from the bytes that the
 * handle shows.
 */
#include "core/resources/resource.h"

#include <utility>

#include "core/storage/database.h"

namespace {

constexpr size_t kWidthOffset = 2;
constexpr size_t kHeightOffset = 4;

uint16_t WordAt(std::span<const uint8_t> data, size_t offset) {
  // Data too short to hold the whole word gives 0, as an unlocked handle does.
  return offset + 1 < data.size() ? data[offset] | data[offset + 1] << 8 : 0;
}

}  // namespace

SResource::SResource(SName name, SDatabase& database, uint16_t recordId, uint16_t directoryIndex)
    : name_(std::move(name)),
      database_(&database),
      dataOffset_(kDirectoryPrefix),
      directoryIndex_(directoryIndex),
      recordId_(recordId) {}

bool SResource::Load(SDatabase& database, uint16_t recordId) {
  // Must come first, for Reload keeps a record that is still held and would not fetch the new one.
  Unlock();
  database_ = &database;
  recordId_ = recordId;
  dataOffset_ = 0;
  return Reload();
}

bool SResource::Reload() {
  if (!record_ && database_) record_ = database_->GetRecord(recordId_);
  // A record shorter than its prefix counts as not to be had.
  if (record_ && record_->Size() < dataOffset_) Unlock();
  return IsLocked();
}

void SResource::Release() {
  Unlock();
  name_ = {};
}

uint16_t SResource::WidthU() const { return WordAt(Data(), kWidthOffset); }

uint16_t SResource::HeightU() const { return WordAt(Data(), kHeightOffset); }
