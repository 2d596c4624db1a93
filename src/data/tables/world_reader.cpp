/*
 * Turns numbered database records into streams for reading, and filled streams into a list of
 * records for writing.
 */
#include "data/tables/world_reader.h"

#include <optional>

#include "core/storage/database.h"
#include "core/stream/stream.h"

bool WorldReader::ReadRecord(const RecordBody& read) {
  // The id moves on even when the record is missing.
  const std::optional<SRecord> record = database_.GetRecord(recordId_++);
  if (!record) return false;
  SStream stream = SStream::OpenRead(record->Data());
  read(stream);
  return stream.Ok();
}

bool WorldWriter::WriteRecord(const RecordBody& write) {
  SStream stream = SStream::OpenWrite();
  write(stream);
  // The record is added even when the stream has failed, so callers must heed the result.
  records_.emplace_back(stream.GetBuffer().begin(), stream.GetBuffer().end());
  return stream.Ok();
}
