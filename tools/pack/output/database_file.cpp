#include "pack/output/database_file.h"

namespace pack {
namespace {

constexpr std::string_view kCreator = "Vldr";
constexpr int kLargestId = 0xFFFF;

// The header's dates stay zero, so that the same sources give the same bytes.
constexpr size_t kTypeOffset = 60;
constexpr size_t kRecordCountOffset = 76;
constexpr size_t kEntrySize = 8;
constexpr size_t kGapAfterEntries = 2;

void AppendBig(Bytes& bytes, size_t value, int size) {
  for (int i = size - 1; i >= 0; --i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

DatabaseFile::DatabaseFile(std::string name, std::string type)
    : name_(std::move(name)), type_(std::move(type)) {}

void DatabaseFile::Add(int id, Bytes data, const Place& source) {
  const std::string record = "record " + std::to_string(id);
  if (id < 1 || id > kLargestId) throw SourceError(source, record + " is out of range");
  const auto [entry, added] = records_.try_emplace(id, Record{std::move(data), source});
  if (!added) throw SourceError(source, record + " is also made by " + entry->second.source.Text());
}

Bytes DatabaseFile::Encode() const {
  Bytes file(name_.begin(), name_.end());
  file.resize(kTypeOffset);
  file.insert(file.end(), type_.begin(), type_.end());
  file.insert(file.end(), kCreator.begin(), kCreator.end());
  file.resize(kRecordCountOffset);
  AppendBig(file, records_.size(), 2);

  const size_t dataStart = file.size() + records_.size() * kEntrySize + kGapAfterEntries;
  size_t offset = dataStart;
  for (const auto& [id, record] : records_) {
    AppendBig(file, offset, 4);
    AppendBig(file, id, 4);  // The first byte holds the attributes: none.
    offset += record.data.size();
  }
  file.reserve(offset);
  file.resize(dataStart);
  for (const auto& [id, record] : records_) {
    file.insert(file.end(), record.data.begin(), record.data.end());
  }
  return file;
}

void DatabaseFile::Write(const std::filesystem::path& folder) const {
  const std::filesystem::path path = folder / (name_ + ".pdb");
  const Bytes file = Encode();
  if (!std::filesystem::exists(path) || ReadBytes(path) != file) WriteFile(path, file);
}

}  // namespace pack
