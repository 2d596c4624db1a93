/*
 * Turns a record database into structures and back: a header, a table of entries, then the
 * records' bytes end to end. Reading from an open file and from memory share two steps, the header
 * first, since its record count sizes the table, then the table, whose offsets bound the records.
 * Writing checks that everything fits its field before any byte is laid out, then hands the whole
 * image to a held folder to put in place. What does not pass a check gives an empty answer, or
 * false when writing.
 */
#include "platform/storage/pdb_file.h"

#include <algorithm>
#include <array>

#include "platform/storage/files.h"
#include "platform/storage/held_folder.h"

namespace {

// A big-endian number at a fixed place.
struct Field {
  size_t offset;
  size_t size;

  uint32_t Read(std::span<const uint8_t> bytes) const {
    uint32_t value = 0;
    for (const uint8_t byte : bytes.subspan(offset, size)) value = value << 8 | byte;
    return value;
  }
  // Fills from the last byte back, so the lowest eight bits land last: 0x0102 in two bytes becomes
  // 01 02. Bits that do not fit are dropped silently, so ranges must be checked beforehand, as
  // SerializedSize does.
  void Write(std::span<uint8_t> bytes, size_t value) const {
    for (size_t i = size; i-- > 0; value >>= 8) bytes[offset + i] = static_cast<uint8_t>(value);
  }
};

// The header, after the name.
constexpr Field kAttributes{32, 2};
constexpr Field kCreationDate{36, 4};
constexpr Field kModificationDate{40, 4};
constexpr Field kType{60, 4};
constexpr Field kCreator{64, 4};
constexpr Field kNextRecordList{72, 4};
constexpr Field kRecordCount{76, 2};

// An entry.
constexpr Field kOffset{0, 4};
// The byte at 4, before the id, is neither read nor set; it stays zero in what Serialize makes.
constexpr Field kUniqueId{5, 3};

// The most that three bytes hold: 0x1000001 would be written as 1.
constexpr uint32_t kLargestUniqueId = 0xFFFFFF;
// By custom, two unused bytes lie between the entries and the first record.
constexpr size_t kGapAfterEntries = 2;

void WriteHeader(std::span<uint8_t> bytes, const PdbHeader& header, size_t recordCount) {
  // Copies no terminator: the buffer must come zeroed and the name be at most kPdbLongestName
  // long, so that a zero is left after it for ParsePdbSummary to find.
  std::ranges::copy(header.name, bytes.begin());
  kAttributes.Write(bytes, header.attributes);
  kCreationDate.Write(bytes, header.date);
  kModificationDate.Write(bytes, header.date);
  kType.Write(bytes, header.type);
  kCreator.Write(bytes, header.creator);
  kRecordCount.Write(bytes, recordCount);
}

}  // namespace

std::optional<PdbSummary> ParsePdbSummary(std::span<const uint8_t> bytes) {
  if (bytes.size() < kPdbHeaderSize) return std::nullopt;
  const auto nameField = bytes.first(kPdbLongestName + 1);
  const auto nameEnd = std::ranges::find(nameField, 0);
  const auto attributes = static_cast<uint16_t>(kAttributes.Read(bytes));
  if (nameEnd == nameField.end() || (attributes & kPdbResourceDatabase)) return std::nullopt;
  // Only one table of entries is read, so a header that points to a further one is refused rather
  // than read in part.
  if (kNextRecordList.Read(bytes) != 0) return std::nullopt;
  return PdbSummary{.header = {.name = std::string(nameField.begin(), nameEnd),
                               .type = kType.Read(bytes),
                               .creator = kCreator.Read(bytes),
                               .attributes = attributes,
                               .date = kModificationDate.Read(bytes)},
                    .recordCount = static_cast<uint16_t>(kRecordCount.Read(bytes))};
}

// An entry holds no length: a record ends where the next begins, and the last at the file's end,
// hence the walk from the back. Offsets 1000 and 1400 in a file of 1500 bytes give sizes 100 for
// the last, then 400 for the first. Equal offsets make an empty record.
std::optional<std::vector<PdbEntry>> ParsePdbEntries(std::span<const uint8_t> entries,
                                                     size_t fileSize) {
  if (fileSize > UINT32_MAX) return std::nullopt;
  std::vector<PdbEntry> parsed(entries.size() / kPdbEntrySize);
  auto end = static_cast<uint32_t>(fileSize);
  for (size_t i = parsed.size(); i-- > 0;) {
    const auto entry = entries.subspan(i * kPdbEntrySize);
    const uint32_t offset = kOffset.Read(entry);
    // Offsets that run backwards must be refused before the subtraction below, which would wrap
    // around.
    if (offset > end || offset < kPdbHeaderSize + entries.size()) return std::nullopt;
    if (end - offset > kPdbLargestRecord) return std::nullopt;
    parsed[i] = {.offset = offset, .size = end - offset, .uniqueId = kUniqueId.Read(entry)};
    end = offset;
  }
  return parsed;
}

// `mostRecords` limits only the records loaded; the whole table is still checked. A database read
// with a lower limit than its count would lose the rest if written back.
std::optional<PdbFile> PdbFile::Read(const InputFile& file, size_t mostRecords) {
  const auto summary = ReadPdbSummary(file);
  const auto entries = summary ? ReadPdbEntries(file, summary->recordCount) : std::nullopt;
  if (!entries) return std::nullopt;

  PdbFile read{.header = summary->header};
  for (const PdbEntry& entry : std::span(*entries).first(std::min(entries->size(), mostRecords))) {
    PdbRecord& record = read.records.emplace_back();
    record.uniqueId = entry.uniqueId;
    record.data.resize(entry.size);
    if (!file.ReadAt(entry.offset, record.data)) return std::nullopt;
  }
  return read;
}

std::optional<PdbFile> PdbFile::Read(const std::filesystem::path& path, size_t mostRecords) {
  const std::optional<InputFile> file = InputFile::Open(path);
  return file ? Read(*file, mostRecords) : std::nullopt;
}

std::optional<PdbFile> PdbFile::Read(const HeldFolder& folder, const std::filesystem::path& name,
                                     size_t mostRecords) {
  const std::optional<InputFile> file = folder.OpenFile(name);
  return file ? Read(*file, mostRecords) : std::nullopt;
}

std::optional<PdbFile> PdbFile::Parse(std::span<const uint8_t> bytes) {
  const auto summary = ParsePdbSummary(bytes);
  if (!summary) return std::nullopt;
  const size_t entryBytes = summary->recordCount * kPdbEntrySize;
  // Must come before the subspan, which may not reach past the end of the bytes.
  if (kPdbHeaderSize + entryBytes > bytes.size()) return std::nullopt;
  const auto entries = ParsePdbEntries(bytes.subspan(kPdbHeaderSize, entryBytes), bytes.size());
  if (!entries) return std::nullopt;

  PdbFile file{.header = summary->header};
  file.records.reserve(entries->size());
  for (const PdbEntry& entry : *entries) {
    // Within the bytes, as ParsePdbEntries was given their size as the file's end.
    const uint8_t* start = bytes.data() + entry.offset;
    file.records.push_back({entry.uniqueId, {start, start + entry.size}});
  }
  return file;
}

// Each record's offset must fit its entry.
std::optional<size_t> PdbFile::SerializedSize() const {
  if (header.name.size() > kPdbLongestName || records.size() > kPdbMostRecords) return std::nullopt;
  size_t size = kPdbHeaderSize + records.size() * kPdbEntrySize + kGapAfterEntries;
  for (const PdbRecord& record : records) {
    if (record.uniqueId > kLargestUniqueId || record.data.size() > kPdbLargestRecord ||
        size > UINT32_MAX) {
      return std::nullopt;
    }
    size += record.data.size();
  }
  return size;
}

std::optional<std::vector<uint8_t>> PdbFile::Serialize() const {
  const std::optional<size_t> size = SerializedSize();
  if (!size) return std::nullopt;
  std::vector<uint8_t> bytes(kPdbHeaderSize + records.size() * kPdbEntrySize + kGapAfterEntries);
  bytes.reserve(*size);
  WriteHeader(bytes, header, records.size());
  size_t entryOffset = kPdbHeaderSize;
  for (const PdbRecord& record : records) {
    const auto entry = std::span(bytes).subspan(entryOffset, kPdbEntrySize);
    // The buffer already holds header, table and gap, so its present size is where this record
    // will start; the offset must be written before the record is appended.
    kOffset.Write(entry, bytes.size());
    kUniqueId.Write(entry, record.uniqueId);
    bytes.insert(bytes.end(), record.data.begin(), record.data.end());
    entryOffset += kPdbEntrySize;
  }
  return bytes;
}

bool PdbFile::Write(const std::filesystem::path& path) const {
  // The folder is held only for this call, and its LastError goes with it; a caller that needs the
  // reason opens the folder itself and uses the other overload.
  return Write(HeldFolder::Open(path.parent_path()), path.filename());
}

bool PdbFile::Write(const HeldFolder& folder, const std::filesystem::path& name) const {
  const auto bytes = Serialize();
  // When the database cannot be serialized the folder is not touched, and its LastError still
  // tells of an earlier attempt.
  return bytes && folder.WriteWholeFile(name, *bytes);
}

std::optional<PdbSummary> ReadPdbSummary(const InputFile& file) {
  std::array<uint8_t, kPdbHeaderSize> bytes{};
  return file.ReadAt(0, bytes) ? ParsePdbSummary(bytes) : std::nullopt;
}

std::optional<std::vector<PdbEntry>> ReadPdbEntries(const InputFile& file, uint16_t count) {
  std::vector<uint8_t> bytes(size_t{count} * kPdbEntrySize);
  // The header's count is not checked against the file until here.
  if (kPdbHeaderSize + bytes.size() > file.Size() || !file.ReadAt(kPdbHeaderSize, bytes)) {
    return std::nullopt;
  }
  return ParsePdbEntries(bytes, file.Size());
}
