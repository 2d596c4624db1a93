#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "core/geometry/geometry.h"
#include "core/names/name.h"
#include "core/storage/record.h"

class SDatabase;

// A handle on one record, usually a picture. It remembers where the record comes from, so it can be
// unlocked and locked again. Locking is not counted.
class SResource {
 public:
  // A picture of a world's directory has this many bytes in front of its data.
  static constexpr size_t kDirectoryPrefix = 4;

  SResource() = default;
  // An unlocked handle on a picture of a world's directory.
  SResource(SName name, SDatabase& database, uint16_t recordId, uint16_t directoryIndex);

  // Locks a whole record, in place of what was held. False leaves the handle empty.
  bool Load(SDatabase& database, uint16_t recordId);
  // Locks the record again unless it is locked. False when it cannot be had.
  bool Reload();
  void Unlock() { record_.reset(); }
  // Also forgets the name.
  void Release();

  bool IsLocked() const { return record_.has_value(); }
  // Empty while unlocked.
  std::span<const uint8_t> Data() const {
    if (!record_ || record_->Size() < dataOffset_) return {};
    return record_->Data().subspan(dataOffset_);
  }

  // The size of a picture; all 0 while unlocked.
  int Width() const { return static_cast<int16_t>(WidthU()); }
  int Height() const { return static_cast<int16_t>(HeightU()); }
  uint16_t WidthU() const;
  uint16_t HeightU() const;
  Size GetSize() const { return {WidthU(), HeightU()}; }

  const SName& Name() const { return name_; }
  uint16_t RecordId() const { return recordId_; }
  uint16_t DirectoryIndex() const { return directoryIndex_; }

 private:
  SName name_;
  std::optional<SRecord> record_;
  SDatabase* database_ = nullptr;
  size_t dataOffset_ = 0;
  uint16_t directoryIndex_ = 0;
  uint16_t recordId_ = 0;
};

// 0 by 0 for no picture.
inline Size GetSize(const SResource* picture) { return picture ? picture->GetSize() : Size{}; }
