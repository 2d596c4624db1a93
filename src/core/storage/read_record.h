#pragma once

#include <cstdint>
#include <optional>

#include "core/storage/database.h"
#include "core/stream/stream.h"

// Takes the record `recordId`, moves that on by one, and has `read(stream)` read it. False when the
// record is missing or the stream has failed.
template <typename Reader>
[[nodiscard]] bool ReadNextRecord(SDatabase& database, uint16_t& recordId, Reader read) {
  const std::optional<SRecord> record = database.GetRecord(recordId++);
  if (!record) return false;
  SStream stream = SStream::OpenRead(record->Data());
  read(stream);
  return stream.Ok();
}
