/*
 * Serves records from the data manager's own memory. OpenInRam searches the cards and wraps the
 * open reference in a RamSource, whose destructor closes it. Lookups by id and by place both end
 * in TakeRecord, which ties the unlocking and releasing to the SRecord it returns. Records have to
 * be given back before their source is destroyed, because giving back uses the database reference
 * that the source closes.
 */
#include <utility>

#include "core/device/alerts.h"
#include "core/storage/record_source.h"
#include "core/storage/storage.h"
#include "platform/handheld.h"

namespace {

// Hands out the system's own records, locked in place.
class RamSource final : public RecordSource {
 public:
  RamSource(Handheld& handheld, DmOpenRef database, PdbHeader header)
      : RecordSource(std::move(header)), handheld_(handheld), database_(database) {}
  ~RamSource() override { handheld_.data.DmCloseDatabase(database_); }

  std::optional<SRecord> GetRecord(uint16_t id) override;
  uint16_t RecordCount() const override { return handheld_.data.DmNumRecords(database_); }
  uint32_t RecordIdAt(uint16_t index) const override {
    // An index without record info reads as id 0, which a caller cannot tell from a real id of 0.
    return handheld_.data.DmRecordInfo(database_, index).value_or(0);
  }
  std::optional<SRecord> RecordAt(uint16_t index) override {
    return TakeRecord(index, RecordIdAt(index));
  }

 private:
  // `id` is for the alerts.
  std::optional<SRecord> TakeRecord(uint16_t index, uint32_t id);

  Handheld& handheld_;
  DmOpenRef database_;
};

std::optional<SRecord> RamSource::GetRecord(uint16_t id) {
  const auto index = handheld_.data.DmFindRecordByID(database_, id);
  // An unknown id is an ordinary answer and shows no alert, unlike a record that is found but
  // cannot be taken.
  if (!index) return std::nullopt;
  return TakeRecord(*index, id);
}

std::optional<SRecord> RamSource::TakeRecord(uint16_t index, uint32_t id) {
  const MemHandle handle = handheld_.data.DmGetRecord(database_, index);
  if (!handle) {
    AlertWithTextAndNumbers(
        handheld_.forms,
        "Rec notf. Db: %s ID: %lu Idx: %lu. " + ContactRequest() + " and send the values.",
        Header().name, id, index);
    return std::nullopt;
  }
  // Counted before the lock taken below, so 0 is the normal value. A lock left over from elsewhere
  // only brings a warning, and the record is still handed out.
  if (const int locks = handheld_.memory.MemHandleLockCount(handle); locks != 0) {
    AlertWithTextAndNumbers(handheld_.forms, "possible overlock. Db: %s id: %lu lockcount: %lu",
                            Header().name, id, locks);
  }
  // The callback holds copies of what it needs instead of `this`, and undoes the taking in reverse
  // order: unlock, then release.
  return SRecord(handheld_.memory.MemHandleLock(handle),
                 [&handheld = handheld_, database = database_, index, handle] {
                   handheld.memory.MemHandleUnlock(handle);
                   handheld.data.DmReleaseRecord(database, index, /*dirty=*/false);
                 });
}

}  // namespace

std::unique_ptr<RecordSource> OpenInRam(Storage& storage, std::string_view name, FourCc creator) {
  Handheld& handheld = storage.Device();
  for (int card = 0; card < handheld.memory.MemNumCards(); ++card) {
    const auto id = handheld.data.DmFindDatabase(card, name);
    const auto header = id ? handheld.data.DmDatabaseInfo(*id) : std::nullopt;
    // A missing database, or one of the same name by another creator, does not end the search: the
    // next card may have the right one.
    if (!header || header->creator != creator) continue;
    if (const auto database = handheld.data.DmOpenDatabase(*id, DmMode::ReadOnly)) {
      return std::make_unique<RamSource>(handheld, *database, *header);
    }
  }
  return nullptr;
}
