#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/device/creator.h"
#include "core/storage/record.h"
#include "core/storage/storage.h"
#include "platform/storage/files.h"

class RecordSource;

enum class DatabaseSearch { RamThenCard, RamOnly };
// Where a database's file lies.
enum class DatabasePlace { HomeFolder, DataFolder, Card };

// A database that is open for reading, in RAM or in a file on a memory card.
class SDatabase {
 public:
  explicit SDatabase(Storage& storage);
  SDatabase(const SDatabase&) = delete;
  SDatabase& operator=(const SDatabase&) = delete;
  ~SDatabase();

  // Damaged databases and those of another creator are passed over. When a card's is read for a
  // file in RAM that is there but cannot be read, the host is told so, once a run.
  [[nodiscard]] bool Open(std::string_view name, FourCc creator = kGameCreator,
                          DatabaseSearch search = DatabaseSearch::RamThenCard);
  void Close();

  bool IsOpen() const { return source_ != nullptr; }
  // Where the open database is read from; nothing when it is not open.
  std::optional<DatabasePlace> Place() const;
  const std::string& Name() const { return name_; }
  bool HasCreator(FourCc creator) const;
  bool HasType(FourCc type) const;

  // Nothing, silently, for an id that the database lacks. A record in RAM can have only one holder
  // at a time: asking for it again shows an alert and gives nothing.
  [[nodiscard]] std::optional<SRecord> GetRecord(uint16_t id);

  // Of every record's whole id and bytes, by its place: two databases with the same digest hold
  // the same records, even those that share an id. 0 for a database that is not open.
  uint64_t Digest();

  // The names of the databases in RAM that have this creator and type.
  static std::vector<std::string> ListDatabases(Storage& storage, FourCc creator, FourCc type);

 private:
  Storage& storage_;
  std::string name_;
  std::unique_ptr<RecordSource> source_;
  bool onCard_ = false;
};

// Whether there is a database of that name where `search` looks, be it sound or damaged: when Open
// fails all the same, the database is damaged rather than missing.
bool DatabaseExists(Storage& storage, std::string_view name,
                    DatabaseSearch search = DatabaseSearch::RamOnly);
// Where Open reads a database of that name from, be it sound or damaged: a file in the home folder
// hides one in the data folder, and both one on a card. Nothing when there is none, or when it has
// only been created.
std::optional<DatabasePlace> FindDatabasePlace(Storage& storage, std::string_view name,
                                               DatabaseSearch search = DatabaseSearch::RamOnly);

// What stands in a database's place but is no file that can be read, and where.
struct DatabaseFault {
  DatabasePlace place = DatabasePlace::DataFolder;
  FileFault fault;
};
// The words of a fault, after the database's file name: "is a folder, not a database".
std::string DescribeDatabaseFault(const DatabaseFault& fault);
// "in the home folder", "on the card".
std::string_view WhereIs(DatabasePlace place);

// Why a database could not be had, with the place of what was read and failed.
struct DatabaseTrouble {
  enum class Kind {
    Missing,       // from every place; it belongs in the data folder
    NoDataFolder,  // missing, and the data folder where it belongs does not exist
    Damaged,       // a file that opens, but what it holds cannot be read as a database
    Fault,         // what stands in its place is no file that can be read
  };

  Kind kind = Kind::Missing;
  DatabasePlace place = DatabasePlace::DataFolder;
  FileFault fault;  // Of a Fault.
};
// Of a database that Open, with the same `search`, could not open.
DatabaseTrouble WhyNotOpened(Storage& storage, std::string_view name, DatabaseSearch search);
// After the database's file name: "is missing", "is damaged", "is a folder, not a database",
// "cannot be read, as the data folder does not exist".
std::string DescribeTrouble(const DatabaseTrouble& trouble);
// The terminal's line, which names the folder by its path: "ValdruneRes.pdb is damaged (the data
// folder is /usr/share/valdrune)". A card is named by the root of its first volume.
std::string TroubleNote(Storage& storage, std::string_view name, const DatabaseTrouble& trouble);

// False when there is no such database or it could not be deleted.
[[nodiscard]] bool DeleteDatabaseByName(Storage& storage, std::string_view name);
