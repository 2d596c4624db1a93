#include "core/storage/database.h"

#include "core/storage/record_source.h"
#include "platform/handheld.h"

SDatabase::SDatabase(Storage& storage) : storage_(storage) {}

SDatabase::~SDatabase() = default;

bool SDatabase::Open(std::string_view name, FourCc creator, DatabaseSearch search) {
  name_ = name;
  source_ = OpenInRam(storage_, name_, creator);
  if (!source_ && search == DatabaseSearch::RamThenCard) {
    source_ = OpenOnCard(storage_, name_, creator);
  }
  return IsOpen();
}

void SDatabase::Close() { source_.reset(); }

bool SDatabase::HasCreator(FourCc creator) const {
  return source_ && source_->Header().creator == creator;
}

bool SDatabase::HasType(FourCc type) const { return source_ && source_->Header().type == type; }

std::optional<SRecord> SDatabase::GetRecord(uint16_t id) {
  return source_ ? source_->GetRecord(id) : std::nullopt;
}

std::vector<std::string> SDatabase::ListDatabases(Storage& storage, FourCc creator, FourCc type) {
  DataManager& data = storage.Device().data;
  std::vector<std::string> names;
  DmSearchState search;
  while (const auto id = data.DmGetNextDatabaseByTypeCreator(search, type, creator)) {
    if (const auto header = data.DmDatabaseInfo(*id)) names.push_back(header->name);
  }
  return names;
}

bool DatabaseExists(Storage& storage, std::string_view name, DatabaseSearch search) {
  if (storage.Device().data.DmFindDatabase(0, name)) return true;
  return search == DatabaseSearch::RamThenCard && ExistsOnCard(storage, name);
}

bool DeleteDatabaseByName(Storage& storage, std::string_view name) {
  DataManager& data = storage.Device().data;
  const auto id = data.DmFindDatabase(0, name);
  return id && data.DmDeleteDatabase(*id) == SysError::None;
}
