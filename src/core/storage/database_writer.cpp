/*
 * Builds a database record by record through the data manager, with the open reference in
 * database_ as its one piece of changing state. An empty database_ stands both for "not open" and
 * for "has failed": a failing step abandons the database, later adds then do nothing but return
 * false, and Close returns false too.
 */
#include "core/storage/database_writer.h"

#include <utility>

#include "core/stream/stream.h"
#include "platform/handheld.h"

namespace {

// Inserts at index 0, so records added as 1, 2, 3 end up in the order 3, 2, 1.
bool InsertInFront(Handheld& handheld, DmOpenRef database, uint16_t id,
                   std::span<const uint8_t> bytes) {
  constexpr uint16_t kFront = 0;
  DataManager& data = handheld.data;
  const MemHandle handle = data.DmNewRecord(database, kFront, static_cast<uint32_t>(bytes.size()));
  if (!handle || data.DmSetRecordInfo(database, kFront, id) != SysError::None) return false;
  // The error is kept until the end, so that a failed write still unlocks and releases the record.
  const SysError error = data.DmWrite(handheld.memory.MemHandleLock(handle), 0, bytes);
  handheld.memory.MemHandleUnlock(handle);
  return data.DmReleaseRecord(database, kFront, /*dirty=*/true) == SysError::None &&
         error == SysError::None;
}

}  // namespace

// Whoever wants to know the outcome calls Close first.
SDatabaseWriter::~SDatabaseWriter() { static_cast<void>(Close()); }

bool SDatabaseWriter::Create(std::string_view name, FourCc type, FourCc creator,
                             DatabaseFlags flags) {
  // A database left open by an earlier Create is dropped unsaved.
  Abandon();
  DataManager& data = storage_.Device().data;
  if (data.DmCreateDatabase(0, name, creator, type) != SysError::None) return false;
  const auto id = data.DmFindDatabase(0, name);
  if (!id) return false;
  database_ = data.DmOpenDatabase(*id, DmMode::Write);
  const uint16_t attributes = (flags.backup ? kPdbBackup : 0) | (flags.bundle ? kPdbBundle : 0);
  // Abandon empties database_, so the return below reports this failure as well.
  if (data.DmSetDatabaseInfo(*id, attributes) != SysError::None) Abandon();
  return database_.has_value();
}

bool SDatabaseWriter::AddRecord(uint16_t id, std::span<const uint8_t> data) {
  if (database_ && !InsertInFront(storage_.Device(), *database_, id, data)) Abandon();
  return database_.has_value();
}

bool SDatabaseWriter::AddStreamRecord(uint16_t id, const SStream& stream) {
  // Once abandoned, the AddRecord below stores nothing and returns false.
  if (!stream.Ok()) Abandon();
  return AddRecord(id, stream.GetBuffer());
}

std::optional<size_t> SDatabaseWriter::StoredSize() const {
  return database_ ? storage_.Device().data.StoredSize(*database_) : std::nullopt;
}

bool SDatabaseWriter::Close() {
  // Emptying database_ first keeps a second Close, such as the destructor's, from closing the same
  // reference twice.
  const auto database = std::exchange(database_, std::nullopt);
  return database && storage_.Device().data.DmCloseDatabase(*database) == SysError::None;
}

void SDatabaseWriter::Abandon() {
  const auto database = std::exchange(database_, std::nullopt);
  if (database) storage_.Device().data.AbandonDatabase(*database);
}
