#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/memory/memory_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/pdb_file.h"
#include "platform/system_types.h"

class HeldFolder;
class Host;
class TimeManager;

enum class DatabaseId : uint32_t {};
enum class DmOpenRef : uint32_t {};
enum class DmMode { ReadOnly, Write };
// Where a stored database's file lies.
enum class DatabaseFolder { Home, Data };

// What stands in a database's place, and in which of its folders.
struct StoredStanding {
  DatabaseFolder folder = DatabaseFolder::Data;  // The data folder when nothing stands in either.
  FileStanding standing;

  bool operator==(const StoredStanding&) const = default;
};

// How far DmGetNextDatabaseByTypeCreator has come. A search starts with a fresh one.
struct DmSearchState {
  std::string lastName;
};

// The record databases "in RAM": the ".pdb" files of the player's folder and, behind them, those of
// the read-only data folder. What stands in the home folder in a database's place but is no file
// (a folder, most often) hides nothing: it is passed over, with a note to the host when the data
// folder's is read instead. What is written reaches the disk when the database is closed. Each
// open reference has its own copy of the records, so what one has taken does not hinder another.
// A database opened for reading keeps its file open and reads a record's bytes when the record is
// taken; they are let go again when it is released unlocked. One opened for writing is read whole.
class DataManager {
 public:
  // `homePath` is only for the notes; the home folder is reached through `homeFolder`.
  DataManager(std::filesystem::path dataFolder, const HeldFolder& homeFolder,
              std::filesystem::path homePath, TimeManager& time, Host& host);

  std::optional<DatabaseId> DmFindDatabase(int card, std::string_view name);
  // Goes through the databases in the order of their names.
  std::optional<DatabaseId> DmGetNextDatabaseByTypeCreator(DmSearchState& search, FourCc type,
                                                           FourCc creator);
  std::optional<PdbHeader> DmDatabaseInfo(DatabaseId id) const;
  // The folder whose file the database is read from, sound or damaged: the home folder's hides
  // the data folder's. Nothing when neither has one.
  std::optional<DatabaseFolder> FolderOf(DatabaseId id) const;
  // What stands in the place of a database of that name. When FolderOf has a folder for it, the
  // file there, which may be one that cannot be opened, or a damaged one that can; else what
  // stands in the data folder, or failing that in the home folder, which can be no ReadableFile.
  StoredStanding WhatStandsFor(std::string_view name);
  const std::filesystem::path& DataFolder() const { return dataFolder_; }

  // The new database hides an older one of its name, and replaces it when it is first closed.
  [[nodiscard]] SysError DmCreateDatabase(int card, std::string_view name, FourCc creator,
                                          FourCc type);
  // Only for a database that is open for writing.
  [[nodiscard]] SysError DmSetDatabaseInfo(DatabaseId id, uint16_t attributes);
  [[nodiscard]] SysError DmDeleteDatabase(DatabaseId id);

  // Nothing for a damaged file.
  std::optional<DmOpenRef> DmOpenDatabase(DatabaseId id, DmMode mode);
  // An error means that nothing was stored. The reference is gone either way.
  SysError DmCloseDatabase(DmOpenRef ref);
  // Closes without storing anything.
  void AbandonDatabase(DmOpenRef ref);
  // The bytes of the file that closing the database, open for writing, would store as it is now;
  // nothing when the format has no room for it, so that closing would store nothing.
  std::optional<size_t> StoredSize(DmOpenRef ref) const;

  std::optional<uint16_t> DmFindRecordByID(DmOpenRef ref, uint32_t uniqueId);
  uint16_t DmNumRecords(DmOpenRef ref);
  // The record's unique id; nothing for an index that the database lacks.
  std::optional<uint32_t> DmRecordInfo(DmOpenRef ref, uint16_t index);
  // Null when there is no such record or it has been taken and not released.
  MemHandle DmGetRecord(DmOpenRef ref, uint16_t index);
  SysError DmReleaseRecord(DmOpenRef ref, uint16_t index, bool dirty);
  // Inserts a record, which counts as taken. Null when the database is read-only or full.
  MemHandle DmNewRecord(DmOpenRef ref, uint16_t index, uint32_t size);
  [[nodiscard]] SysError DmSetRecordInfo(DmOpenRef ref, uint16_t index, uint32_t uniqueId);
  [[nodiscard]] SysError DmWrite(std::span<uint8_t> record, uint32_t offset,
                                 std::span<const uint8_t> bytes) const;

  size_t OpenDatabaseCount() const { return open_.size(); }

 private:
  struct Record {
    uint32_t uniqueId = 0;
    MemHandle handle;  // Null while the bytes are only in the file.
    bool taken = false;
    PdbEntry place;  // Where the bytes lie in the file of a database opened for reading.
  };

  struct OpenDatabase {
    DatabaseId id{};
    DmMode mode = DmMode::ReadOnly;
    bool changed = false;
    PdbHeader header;
    std::optional<InputFile> file;  // Of a stored database opened for reading.
    std::vector<Record> records;
    std::unordered_map<uint32_t, uint16_t> indexById;  // Empty when out of date.
  };

  DatabaseId IdOf(std::string_view name);
  std::string FileName(DatabaseId id) const;
  std::optional<InputFile> OpenStored(DatabaseId id) const;
  FileStanding WhatStandsIn(DatabaseFolder folder, DatabaseId id) const;
  // Once for each database read from the data folder while the home folder's place is taken.
  void NoteIfPassedOver(DatabaseId id);
  OpenDatabase* FindOpen(DmOpenRef ref);
  Record* FindRecord(DmOpenRef ref, uint16_t index);
  // Reads the stored database's header and record list, and the records too unless `onDemand`.
  bool ReadStored(OpenDatabase& database, bool onDemand) const;
  // False when the file has lost bytes since its record list was read.
  static bool ReadRecord(const InputFile& file, Record& record);
  // The file that storing the database writes.
  PdbFile FileOf(const OpenDatabase& database) const;
  bool Store(const OpenDatabase& database) const;

  std::filesystem::path dataFolder_;
  const HeldFolder& homeFolder_;
  std::filesystem::path homePath_;
  TimeManager& time_;
  Host& host_;
  std::set<DatabaseId> notedPassedOver_;
  std::vector<std::string> names_;  // By DatabaseId.
  std::map<DatabaseId, PdbHeader> unstored_;
  std::map<DmOpenRef, OpenDatabase> open_;
  uint32_t lastRef_ = 0;
};
