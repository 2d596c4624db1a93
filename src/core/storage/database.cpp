#include "core/storage/database.h"

#include <cstdint>
#include <span>

#include "core/storage/record_source.h"
#include "platform/handheld.h"

namespace {

// FNV-1a, 64 bits.
class Fnv64 {
 public:
  void Add(std::span<const uint8_t> bytes) {
    for (const uint8_t byte : bytes) AddByte(byte);
  }
  void Add(uint32_t number) {
    for (int shift = 0; shift < 32; shift += 8) AddByte(static_cast<uint8_t>(number >> shift));
  }
  uint64_t Value() const { return value_; }

 private:
  void AddByte(uint8_t byte) { value_ = (value_ ^ byte) * kPrime; }

  static constexpr uint64_t kPrime = 0x100000001b3;
  uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace

SDatabase::SDatabase(Storage& storage) : storage_(storage) {}

SDatabase::~SDatabase() = default;

bool SDatabase::Open(std::string_view name, FourCc creator, DatabaseSearch search) {
  name_ = name;
  source_ = OpenInRam(storage_, name_, creator);
  onCard_ = false;
  if (!source_ && search == DatabaseSearch::RamThenCard) {
    source_ = OpenOnCard(storage_, name_, creator);
    onCard_ = IsOpen();
  }
  return IsOpen();
}

void SDatabase::Close() { source_.reset(); }

std::optional<DatabasePlace> SDatabase::Place() const {
  if (!source_) return std::nullopt;
  if (onCard_) return DatabasePlace::Card;
  return FindDatabasePlace(storage_, name_, DatabaseSearch::RamOnly);
}

bool SDatabase::HasCreator(FourCc creator) const {
  return source_ && source_->Header().creator == creator;
}

bool SDatabase::HasType(FourCc type) const { return source_ && source_->Header().type == type; }

std::optional<SRecord> SDatabase::GetRecord(uint16_t id) {
  return source_ ? source_->GetRecord(id) : std::nullopt;
}

uint64_t SDatabase::Digest() {
  if (!source_) return 0;
  Fnv64 digest;
  for (uint16_t index = 0; index < source_->RecordCount(); ++index) {
    digest.Add(source_->RecordIdAt(index));
    // The size tells a record that cannot be read from an empty one.
    const std::optional<SRecord> record = source_->RecordAt(index);
    digest.Add(record ? static_cast<uint32_t>(record->Data().size()) : UINT32_MAX);
    if (record) digest.Add(record->Data());
  }
  return digest.Value();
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

std::optional<DatabasePlace> FindDatabasePlace(Storage& storage, std::string_view name,
                                               DatabaseSearch search) {
  DataManager& data = storage.Device().data;
  const auto id = data.DmFindDatabase(0, name);
  if (const auto folder = id ? data.FolderOf(*id) : std::nullopt) {
    return folder == DatabaseFolder::Home ? DatabasePlace::HomeFolder : DatabasePlace::DataFolder;
  }
  if (search == DatabaseSearch::RamThenCard && ExistsOnCard(storage, name)) {
    return DatabasePlace::Card;
  }
  return std::nullopt;
}

std::optional<DatabaseFault> FindDatabaseFault(Storage& storage, std::string_view name,
                                               DatabaseSearch search) {
  // A card's file is read when RAM has none.
  if (FindDatabasePlace(storage, name, search) == DatabasePlace::Card) return std::nullopt;
  const auto stored = storage.Device().data.FaultOf(name);
  if (!stored) {
    if (search == DatabaseSearch::RamOnly) return std::nullopt;
    const auto onCard = FaultOnCard(storage, name);
    return onCard ? std::optional(DatabaseFault{DatabasePlace::Card, *onCard}) : std::nullopt;
  }
  const DatabasePlace place = stored->folder == DatabaseFolder::Home ? DatabasePlace::HomeFolder
                                                                     : DatabasePlace::DataFolder;
  return DatabaseFault{place, stored->fault};
}

std::string DescribeDatabaseFault(const DatabaseFault& fault) {
  switch (fault.place) {
    case DatabasePlace::HomeFolder: return DescribeFileFault(fault.fault, "the home folder");
    case DatabasePlace::DataFolder: return DescribeFileFault(fault.fault, "the data folder");
    case DatabasePlace::Card: return DescribeFileFault(fault.fault, "the card");
  }
  return DescribeFileFault(fault.fault, "its folder");
}

bool DeleteDatabaseByName(Storage& storage, std::string_view name) {
  DataManager& data = storage.Device().data;
  const auto id = data.DmFindDatabase(0, name);
  return id && data.DmDeleteDatabase(*id) == SysError::None;
}
