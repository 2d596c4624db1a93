#include "core/storage/database.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <variant>

#include "core/storage/record_source.h"
#include "core/text/format.h"
#include "platform/handheld.h"
#include "platform/storage/folder_note.h"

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

// How a place is named to the player.
struct PlaceWords {
  std::string_view folder;  // "the home folder"
  std::string_view where;   // "in the home folder"
  std::string_view kind;    // "home", as in "(the home folder is PATH)"
};

PlaceWords WordsOf(DatabasePlace place) {
  switch (place) {
    case DatabasePlace::HomeFolder: return {"the home folder", "in the home folder", "home"};
    case DatabasePlace::DataFolder: break;
    case DatabasePlace::Card: return {"the card", "on the card", "card"};
  }
  return {"the data folder", "in the data folder", "data"};
}

DatabasePlace PlaceOf(DatabaseFolder folder) {
  return folder == DatabaseFolder::Home ? DatabasePlace::HomeFolder : DatabasePlace::DataFolder;
}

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
  if (const auto folder = id ? data.FolderOf(*id) : std::nullopt) return PlaceOf(*folder);
  if (search == DatabaseSearch::RamThenCard && ExistsOnCard(storage, name)) {
    return DatabasePlace::Card;
  }
  return std::nullopt;
}

std::optional<DatabaseFault> FindDatabaseFault(Storage& storage, std::string_view name,
                                               DatabaseSearch search) {
  // A card's file is read when RAM has none.
  if (FindDatabasePlace(storage, name, search) == DatabasePlace::Card) return std::nullopt;
  const StoredStanding stored = storage.Device().data.WhatStandsFor(name);
  if (const auto* fault = std::get_if<FileFault>(&stored.standing)) {
    return DatabaseFault{PlaceOf(stored.folder), *fault};
  }
  // A file in RAM that opens is what was read, even when it is damaged and the card is tried next.
  if (search == DatabaseSearch::RamOnly || !std::holds_alternative<NothingThere>(stored.standing)) {
    return std::nullopt;
  }
  const FileStanding onCard = WhatStandsOnCard(storage, name);
  if (const auto* fault = std::get_if<FileFault>(&onCard)) {
    return DatabaseFault{DatabasePlace::Card, *fault};
  }
  return std::nullopt;
}

std::string DescribeDatabaseFault(const DatabaseFault& fault) {
  return DescribeFileFault(fault.fault, WordsOf(fault.place).folder);
}

std::string_view WhereIs(DatabasePlace place) { return WordsOf(place).where; }

DatabaseTrouble WhyNotOpened(Storage& storage, std::string_view name, DatabaseSearch search) {
  using enum DatabaseTrouble::Kind;
  if (const auto fault = FindDatabaseFault(storage, name, search)) {
    return {Fault, fault->place, fault->fault};
  }
  if (const auto place = FindDatabasePlace(storage, name, search)) return {Damaged, *place};
  return {Missing, DatabasePlace::DataFolder};
}

std::string DescribeTrouble(const DatabaseTrouble& trouble) {
  switch (trouble.kind) {
    case DatabaseTrouble::Kind::Missing: return "is missing";
    case DatabaseTrouble::Kind::Damaged: return "is damaged";
    case DatabaseTrouble::Kind::Fault: break;
  }
  return DescribeDatabaseFault({trouble.place, trouble.fault});
}

std::string TroubleNote(Storage& storage, std::string_view name, const DatabaseTrouble& trouble) {
  const Handheld& handheld = storage.Device();
  const std::filesystem::path* folder = nullptr;
  switch (trouble.place) {
    case DatabasePlace::HomeFolder: folder = &handheld.homeFolder.Path(); break;
    case DatabasePlace::DataFolder: folder = &handheld.data.DataFolder(); break;
    case DatabasePlace::Card: folder = handheld.card.RootOf(VolumeRef{0}); break;
  }
  return InFolder(FormatText("%s.pdb %s", name, DescribeTrouble(trouble)),
                  WordsOf(trouble.place).kind, folder ? *folder : std::filesystem::path());
}

bool DeleteDatabaseByName(Storage& storage, std::string_view name) {
  DataManager& data = storage.Device().data;
  const auto id = data.DmFindDatabase(0, name);
  return id && data.DmDeleteDatabase(*id) == SysError::None;
}
