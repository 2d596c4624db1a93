#include "pack/output/database_file.h"

#include "platform/storage/pdb_file.h"

namespace pack {
namespace {

constexpr int kLargestId = 0xFFFF;

}  // namespace

DatabaseFile::DatabaseFile(std::string name, FourCc type) : name_(std::move(name)), type_(type) {}

void DatabaseFile::Add(int id, Bytes data, const Place& source) {
  const std::string record = "record " + std::to_string(id);
  if (id < 1 || id > kLargestId) throw SourceError(source, record + " is out of range");
  if (data.size() > kPdbLargestRecord) {
    throw SourceError(source, record + " is larger than a database's record may be");
  }
  const auto [entry, added] = records_.try_emplace(id, Record{std::move(data), source});
  if (!added) throw SourceError(source, record + " is also made by " + entry->second.source.Text());
}

Bytes DatabaseFile::Encode() const {
  PdbFile file{{name_, type_, MakeFourCc("Vldr")}};
  // An empty record is one that the game skips unread, such as the picture of a world without
  // surface maps. Records are found by id, so leaving it out moves no other.
  for (const auto& [id, record] : records_) {
    if (!record.data.empty()) file.records.push_back({static_cast<std::uint32_t>(id), record.data});
  }
  std::optional<Bytes> bytes = file.Serialize();
  if (!bytes) throw SourceError({name_}, "the name is too long for a database");
  return std::move(*bytes);
}

void DatabaseFile::Write(const std::filesystem::path& folder) const {
  const std::filesystem::path path = folder / (name_ + ".pdb");
  const Bytes file = Encode();
  if (!std::filesystem::exists(path) || ReadBytes(path) != file) WriteFile(path, file);
}

}  // namespace pack
