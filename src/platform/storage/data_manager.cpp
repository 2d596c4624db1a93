/*
 * Keeps record databases as .pdb files in two folders: the data folder, which is only read, and
 * the home folder, which takes every write and wins when both have a name. An id is a name's place
 * in names_, and a ref stands for one opening. A new database lives in unstored_ until a writing
 * opening of it is closed. Opened to write, a stored database is read whole and changed in memory,
 * and DmCloseDatabase writes the file; opened read-only, it fetches records when they are taken.
 */
#include "platform/storage/data_manager.h"

#include <fcntl.h>

#include <algorithm>
#include <set>
#include <system_error>
#include <variant>

#include "platform/host.h"
#include "platform/storage/files.h"
#include "platform/storage/folder_note.h"
#include "platform/storage/held_folder.h"
#include "platform/system/time_manager.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kExtension = ".pdb";

// The name becomes a file's name, so it must not be able to lead out of its folder.
bool IsValidName(std::string_view name) {
  // The length is given because the set contains a null character, at which a plain literal would
  // end.
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name.size() <= kPdbLongestName &&
         name.find_first_of(kForbidden) == std::string_view::npos;
}

void CollectNames(const fs::path& folder, std::set<std::string>& names) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (entry->path().extension() == kExtension) names.insert(entry->path().stem());
  }
}

void CollectNames(const HeldFolder& folder, std::set<std::string>& names) {
  for (const fs::path name : folder.Names()) {
    if (name.extension() == kExtension) names.insert(name.stem());
  }
}

MemHandle HandleOf(std::vector<uint8_t> bytes) {
  return std::make_shared<HandleBlock>(HandleBlock{std::move(bytes)});
}

}  // namespace

DataManager::DataManager(fs::path dataFolder, const HeldFolder& homeFolder, fs::path homePath,
                         TimeManager& time, Host& host)
    : dataFolder_(std::move(dataFolder)),
      homeFolder_(homeFolder),
      homePath_(std::move(homePath)),
      time_(time),
      host_(host) {}

std::optional<DatabaseId> DataManager::DmFindDatabase(int card, std::string_view name) {
  if (card != 0 || !IsValidName(name)) return std::nullopt;
  const DatabaseId id = IdOf(name);
  // A database created but not yet stored comes before the files, and hides one of the same name.
  if (unstored_.contains(id)) return id;
  const auto folder = FolderOf(id);
  if (!folder) return std::nullopt;
  if (folder == DatabaseFolder::Data) NoteIfPassedOver(id);
  return id;
}

StoredStanding DataManager::WhatStandsFor(std::string_view name) {
  if (!IsValidName(name)) return {};
  const DatabaseId id = IdOf(name);
  // The file that reading would use is told first. Without one in either folder, the loop tells of
  // whatever else bears the name, data folder first.
  if (const auto folder = FolderOf(id)) return {*folder, WhatStandsIn(*folder, id)};
  for (const DatabaseFolder folder : {DatabaseFolder::Data, DatabaseFolder::Home}) {
    FileStanding standing = WhatStandsIn(folder, id);
    if (!std::holds_alternative<NothingThere>(standing)) return {folder, standing};
  }
  return {};
}

std::optional<DatabaseId> DataManager::DmGetNextDatabaseByTypeCreator(DmSearchState& search,
                                                                      FourCc type, FourCc creator) {
  std::set<std::string> names;
  CollectNames(homeFolder_, names);
  CollectNames(dataFolder_, names);
  // The search resumes strictly after the last name looked at: with A, B and C in the folders and
  // lastName A, it goes on to B. Going by name and not by place keeps it right when files come or
  // go between calls. Databases in unstored_ are listed only if a file has their name.
  for (auto name = names.upper_bound(search.lastName); name != names.end(); ++name) {
    search.lastName = *name;
    const auto id = DmFindDatabase(0, *name);
    const auto header = id ? DmDatabaseInfo(*id) : std::nullopt;
    if (header && header->type == type && header->creator == creator) return id;
  }
  return std::nullopt;
}

std::optional<PdbHeader> DataManager::DmDatabaseInfo(DatabaseId id) const {
  if (unstored_.contains(id)) return unstored_.at(id);
  const auto file = OpenStored(id);
  auto summary = file ? ReadPdbSummary(*file) : std::nullopt;
  if (!summary) return std::nullopt;
  // A file that has been renamed is found by its new name.
  summary->header.name = names_.at(static_cast<size_t>(id));
  return summary->header;
}

// Writes no file: the header waits in unstored_ for DmOpenDatabase. A second creation under the
// same name fails while the first still waits, but a stored file of that name is no obstacle.
SysError DataManager::DmCreateDatabase(int card, std::string_view name, FourCc creator,
                                       FourCc type) {
  if (card != 0 || !IsValidName(name)) return SysError::InvalidParameter;
  const PdbHeader header{.name = std::string(name), .type = type, .creator = creator};
  return unstored_.emplace(IdOf(name), header).second ? SysError::None : SysError::InvalidParameter;
}

SysError DataManager::DmSetDatabaseInfo(DatabaseId id, uint16_t attributes) {
  for (auto& [ref, database] : open_) {
    if (database.id != id || database.mode != DmMode::Write) continue;
    database.header.attributes = attributes;
    database.changed = true;
    return SysError::None;
  }
  return SysError::ReadOnly;
}

SysError DataManager::DmDeleteDatabase(DatabaseId id) {
  // Dropping the unstored one ends the call; a stored file of that name stays and shows again.
  if (unstored_.erase(id) > 0) return SysError::None;
  const auto folder = FolderOf(id);
  if (!folder) return SysError::NotFound;
  // Only the home folder's file can be removed; if the data folder has the name too, that one is
  // found from then on.
  if (folder != DatabaseFolder::Home) return SysError::ReadOnly;
  return homeFolder_.RemoveFile(FileName(id)) ? SysError::None : SysError::InputOutput;
}

std::optional<DmOpenRef> DataManager::DmOpenDatabase(DatabaseId id, DmMode mode) {
  OpenDatabase database{.id = id, .mode = mode};
  if (unstored_.contains(id)) {
    database.header = unstored_.at(id);
    // Counts as changed from the start, so that even a database without records gets its file.
    database.changed = mode == DmMode::Write;
  } else if (!ReadStored(database, /*onDemand=*/mode == DmMode::ReadOnly)) {
    return std::nullopt;
  }
  const DmOpenRef ref{++lastRef_};
  open_.emplace(ref, std::move(database));
  return ref;
}

SysError DataManager::DmCloseDatabase(DmOpenRef ref) {
  const OpenDatabase* database = FindOpen(ref);
  if (!database) return SysError::InvalidParameter;
  // Storing comes first, for AbandonDatabase frees what database points to. The ref is gone even
  // if the write fails, and the changes with it.
  const bool stored = !database->changed || Store(*database);
  AbandonDatabase(ref);
  return stored ? SysError::None : SysError::InputOutput;
}

void DataManager::AbandonDatabase(DmOpenRef ref) {
  const OpenDatabase* database = FindOpen(ref);
  // The creation is settled by the first writing opening that ends, stored or not; reading leaves
  // it pending. The id must be read before the entry is erased.
  if (database && database->mode == DmMode::Write) unstored_.erase(database->id);
  open_.erase(ref);
}

std::optional<size_t> DataManager::StoredSize(DmOpenRef ref) const {
  const auto found = open_.find(ref);
  // FileOf needs every record in memory, which only an opening for writing ensures.
  if (found == open_.end() || found->second.mode != DmMode::Write) return std::nullopt;
  return FileOf(found->second).SerializedSize();
}

std::optional<uint16_t> DataManager::DmFindRecordByID(DmOpenRef ref, uint32_t uniqueId) {
  OpenDatabase* database = FindOpen(ref);
  if (!database) return std::nullopt;
  // Built on the first search, and again after DmNewRecord or DmSetRecordInfo has cleared it.
  if (database->indexById.empty()) {
    uint16_t index = 0;
    for (const Record& record : database->records) {
      database->indexById.emplace(record.uniqueId, index++);
    }
  }
  const auto found = database->indexById.find(uniqueId);
  if (found == database->indexById.end()) return std::nullopt;
  return found->second;
}

uint16_t DataManager::DmNumRecords(DmOpenRef ref) {
  const OpenDatabase* database = FindOpen(ref);
  return database ? static_cast<uint16_t>(database->records.size()) : 0;
}

std::optional<uint32_t> DataManager::DmRecordInfo(DmOpenRef ref, uint16_t index) {
  const Record* record = FindRecord(ref, index);
  return record ? std::optional(record->uniqueId) : std::nullopt;
}

MemHandle DataManager::DmGetRecord(DmOpenRef ref, uint16_t index) {
  Record* record = FindRecord(ref, index);
  // A record has one holder at a time; a second take gets null until DmReleaseRecord.
  if (!record || record->taken) return nullptr;
  const std::optional<InputFile>& file = open_.at(ref).file;
  // Read from the file only if no block is held; a record released while locked kept its block, so
  // the next taker shares it.
  if (!record->handle && !(file && ReadRecord(*file, *record))) return nullptr;
  record->taken = true;
  return record->handle;
}

SysError DataManager::DmReleaseRecord(DmOpenRef ref, uint16_t index, bool dirty) {
  Record* record = FindRecord(ref, index);
  if (!record) return SysError::InvalidParameter;
  // Given back even when the call then fails: dirty on a read-only opening still frees the record,
  // then answers ReadOnly.
  record->taken = false;
  OpenDatabase& database = open_.at(ref);
  // What nobody holds locked is read again when it is next taken.
  if (database.file && record->handle && record->handle->lockCount == 0) record->handle.reset();
  if (!dirty) return SysError::None;
  if (database.mode != DmMode::Write) return SysError::ReadOnly;
  database.changed = true;
  return SysError::None;
}

// The record arrives zeroed and already taken, so it needs DmReleaseRecord. An index equal to the
// count appends: with 3 records, 3 is the last allowed.
MemHandle DataManager::DmNewRecord(DmOpenRef ref, uint16_t index, uint32_t size) {
  OpenDatabase* database = FindOpen(ref);
  if (!database || database->mode != DmMode::Write) return nullptr;
  auto& records = database->records;
  if (index > records.size() || records.size() == kPdbMostRecords) return nullptr;
  // Records from index on move up by one, so the remembered places are stale.
  database->indexById.clear();
  database->changed = true;
  const Record record{.handle = HandleOf(std::vector<uint8_t>(size)), .taken = true};
  return records.insert(records.begin() + index, record)->handle;
}

SysError DataManager::DmSetRecordInfo(DmOpenRef ref, uint16_t index, uint32_t uniqueId) {
  Record* record = FindRecord(ref, index);
  if (!record) return SysError::InvalidParameter;
  OpenDatabase& database = open_.at(ref);
  if (database.mode != DmMode::Write) return SysError::ReadOnly;
  record->uniqueId = uniqueId;
  database.indexById.clear();
  database.changed = true;
  return SysError::None;
}

SysError DataManager::DmWrite(std::span<uint8_t> record, uint32_t offset,
                              std::span<const uint8_t> bytes) const {
  if (offset + bytes.size() > record.size()) return SysError::InvalidParameter;
  std::ranges::copy(bytes, record.begin() + offset);
  return SysError::None;
}

DatabaseId DataManager::IdOf(std::string_view name) {
  auto found = std::ranges::find(names_, name);
  // New names go at the end, so ids given earlier keep their places. The iterator is taken anew,
  // as growth makes the old one invalid.
  if (found == names_.end()) found = names_.emplace(found, name);
  return static_cast<DatabaseId>(found - names_.begin());
}

std::string DataManager::FileName(DatabaseId id) const {
  return names_.at(static_cast<size_t>(id)) + std::string(kExtension);
}

std::optional<DatabaseFolder> DataManager::FolderOf(DatabaseId id) const {
  if (homeFolder_.HasFile(FileName(id))) return DatabaseFolder::Home;
  std::error_code error;
  if (fs::is_regular_file(dataFolder_ / FileName(id), error)) return DatabaseFolder::Data;
  return std::nullopt;
}

FileStanding DataManager::WhatStandsIn(DatabaseFolder folder, DatabaseId id) const {
  if (folder == DatabaseFolder::Data) return WhatStandsAt(AT_FDCWD, dataFolder_ / FileName(id));
  return homeFolder_.WhatStandsAt(FileName(id));
}

void DataManager::NoteIfPassedOver(DatabaseId id) {
  if (notedPassedOver_.contains(id)) return;
  const FileStanding standing = WhatStandsIn(DatabaseFolder::Home, id);
  const auto* fault = std::get_if<FileFault>(&standing);
  // Plain absence is no fault and is not remembered, so a fault that appears later is still told.
  if (!fault) return;
  notedPassedOver_.insert(id);
  host_.Note(InFolder(FileName(id) + " in the home folder " +
                          DescribeFileFault(*fault, "the home folder") +
                          ", so the data folder's is read",
                      "home", homePath_));
}

std::optional<InputFile> DataManager::OpenStored(DatabaseId id) const {
  const auto folder = FolderOf(id);
  if (!folder) return std::nullopt;
  if (folder == DatabaseFolder::Home) return homeFolder_.OpenFile(FileName(id));
  return InputFile::Open(dataFolder_ / FileName(id));
}

DataManager::OpenDatabase* DataManager::FindOpen(DmOpenRef ref) {
  const auto found = open_.find(ref);
  return found == open_.end() ? nullptr : &found->second;
}

DataManager::Record* DataManager::FindRecord(DmOpenRef ref, uint16_t index) {
  OpenDatabase* database = FindOpen(ref);
  return database && index < database->records.size() ? &database->records[index] : nullptr;
}

bool DataManager::ReadRecord(const InputFile& file, Record& record) {
  std::vector<uint8_t> bytes(record.place.size);
  if (!file.ReadAt(record.place.offset, bytes)) return false;
  record.handle = HandleOf(std::move(bytes));
  return true;
}

bool DataManager::ReadStored(OpenDatabase& database, bool onDemand) const {
  auto file = OpenStored(database.id);
  const auto summary = file ? ReadPdbSummary(*file) : std::nullopt;
  const auto entries = summary ? ReadPdbEntries(*file, summary->recordCount) : std::nullopt;
  if (!entries) return false;

  database.header = summary->header;
  database.records.reserve(entries->size());
  for (const PdbEntry& entry : *entries) {
    Record record{.uniqueId = entry.uniqueId, .place = entry};
    // A database to be written needs all its bytes now, as the whole file is written anew. One bad
    // record fails the opening, and DmOpenDatabase drops the half-filled database.
    if (!onDemand && !ReadRecord(*file, record)) return false;
    database.records.push_back(std::move(record));
  }
  // Moved last, as the loop reads from it. A kept file also tells DmReleaseRecord that blocks can
  // be read again.
  if (onDemand) database.file.emplace(std::move(*file));
  return true;
}

PdbFile DataManager::FileOf(const OpenDatabase& database) const {
  PdbFile file{.header = database.header};
  // The date becomes the time of this call, in the written copy only; the open database keeps its
  // own.
  file.header.date = time_.TimGetSeconds();
  for (const Record& record : database.records) {
    file.records.push_back({record.uniqueId, record.handle->bytes});
  }
  return file;
}

// Goes to the home folder even for a database read from the data folder, whose own file stays as
// it was; FolderOf then finds the new one.
bool DataManager::Store(const OpenDatabase& database) const {
  return FileOf(database).Write(homeFolder_, FileName(database.id));
}
