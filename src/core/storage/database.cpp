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

// The path by which the terminal names a place; empty for a card that is not there.
std::filesystem::path PathOf(const Handheld& handheld, DatabasePlace place) {
  const std::filesystem::path* path = nullptr;
  switch (place) {
    case DatabasePlace::HomeFolder: path = &handheld.homeFolder.Path(); break;
    case DatabasePlace::DataFolder: path = &handheld.data.DataFolder(); break;
    case DatabasePlace::Card: path = handheld.card.RootOf(VolumeRef{0}); break;
  }
  return path ? *path : std::filesystem::path();
}

// Why a database of that name cannot be read where `search` looks, as far as its files go: the
// file that Open reads cannot be opened, or, when there is none, something that is no file stands
// in its place (a folder, a link to nothing): in the data folder, the home folder or on a card, in
// that order. Nothing when the file can be opened, sound or damaged, and when the database is
// missing. A file in RAM that opens is the one to blame, though Open tries the card after it.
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

bool DataFolderIsMissing(const Handheld& handheld) {
  std::error_code error;
  return std::filesystem::status(handheld.data.DataFolder(), error).type() ==
         std::filesystem::file_type::not_found;
}

// After a card's was read: what stands in RAM in the database's place and could not be read is
// named as passed over. One of another creator is not the game's, and no trouble.
void NoteIfPassedOver(Storage& storage, const std::string& name, FourCc creator) {
  const DatabaseTrouble trouble = WhyNotOpened(storage, name, DatabaseSearch::RamOnly);
  if (trouble.kind != DatabaseTrouble::Kind::Damaged &&
      trouble.kind != DatabaseTrouble::Kind::Fault) {
    return;
  }
  DataManager& data = storage.Device().data;
  const auto id = data.DmFindDatabase(0, name);
  const auto header = id ? data.DmDatabaseInfo(*id) : std::nullopt;
  if (header && header->creator != creator) return;
  storage.NoteOnce(InFolder(FormatText("%s.pdb %s %s, so the card's is read", name,
                                       WhereIs(trouble.place), DescribeTrouble(trouble)),
                            WordsOf(trouble.place).kind, PathOf(storage.Device(), trouble.place)));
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
    if (onCard_) NoteIfPassedOver(storage_, name_, creator);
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
  if (DataFolderIsMissing(storage.Device())) return {NoDataFolder, DatabasePlace::DataFolder};
  return {Missing, DatabasePlace::DataFolder};
}

std::string DescribeTrouble(const DatabaseTrouble& trouble) {
  switch (trouble.kind) {
    case DatabaseTrouble::Kind::Missing: return "is missing";
    case DatabaseTrouble::Kind::NoDataFolder:
      return "cannot be read, as " + std::string(WordsOf(trouble.place).folder) + " does not exist";
    case DatabaseTrouble::Kind::Damaged: return "is damaged";
    case DatabaseTrouble::Kind::Fault: break;
  }
  return DescribeDatabaseFault({trouble.place, trouble.fault});
}

std::string TroubleNote(Storage& storage, std::string_view name, const DatabaseTrouble& trouble) {
  return InFolder(FormatText("%s.pdb %s", name, DescribeTrouble(trouble)),
                  WordsOf(trouble.place).kind, PathOf(storage.Device(), trouble.place));
}

bool DeleteDatabaseByName(Storage& storage, std::string_view name) {
  DataManager& data = storage.Device().data;
  const auto id = data.DmFindDatabase(0, name);
  return id && data.DmDeleteDatabase(*id) == SysError::None;
}
