#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/system_types.h"

class HeldFolder;
class InputFile;

// Database attributes.
inline constexpr uint16_t kPdbResourceDatabase = 0x0001;
inline constexpr uint16_t kPdbBackup = 0x0008;
inline constexpr uint16_t kPdbBundle = 0x0800;

// The file's layout: the header, one entry for each record, then the records' bytes.
inline constexpr size_t kPdbHeaderSize = 78;
inline constexpr size_t kPdbEntrySize = 8;
inline constexpr size_t kPdbLongestName = 31;
inline constexpr size_t kPdbMostRecords = 0xFFFF;
// No record is larger, so that a record never costs more memory than this: a file that claims a
// larger one is damaged, and a database that would hold one is not written. The packer's records
// stay below 128 KiB, and a saved game's records of the player and the screens below 64,000 bytes,
// but the record of a saved world names each of its maps (up to some 2 MiB for as many maps as
// the record ids allow), and that of a saved map grows with all that lies on the map.
inline constexpr size_t kPdbLargestRecord = size_t{16} << 20;

struct PdbHeader {
  std::string name;
  FourCc type = 0;
  FourCc creator = 0;
  uint16_t attributes = 0;
  // Seconds since 1904. Some readers refuse 0, and a fixed date keeps packed files reproducible.
  uint32_t date = 0xC0000000;
};

// The header of a file with the number of entries that follow it.
struct PdbSummary {
  PdbHeader header;
  uint16_t recordCount = 0;
};

// Where a record lies in its file.
struct PdbEntry {
  uint32_t offset = 0;
  uint32_t size = 0;
  uint32_t uniqueId = 0;
};

struct PdbRecord {
  uint32_t uniqueId = 0;  // 24 bits; the game's record id.
  std::vector<uint8_t> data;
};

// A whole record database as it is stored in a ".pdb" file.
struct PdbFile {
  // Nothing when the file is missing, truncated or malformed. Reads no more than `mostRecords`.
  static std::optional<PdbFile> Read(const std::filesystem::path& path,
                                     size_t mostRecords = kPdbMostRecords);
  static std::optional<PdbFile> Read(const HeldFolder& folder, const std::filesystem::path& name,
                                     size_t mostRecords = kPdbMostRecords);
  // From a file that is open: nothing when it is truncated or malformed.
  static std::optional<PdbFile> Read(const InputFile& file, size_t mostRecords = kPdbMostRecords);
  static std::optional<PdbFile> Parse(std::span<const uint8_t> bytes);

  // Nothing when the name, the number of records, an id or a record's size does not fit the format.
  std::optional<std::vector<uint8_t>> Serialize() const;
  // The bytes that Serialize makes, counted without making them; nothing when it makes none.
  std::optional<size_t> SerializedSize() const;
  // The file is replaced whole or not at all. Its folder is made if need be.
  [[nodiscard]] bool Write(const std::filesystem::path& path) const;
  [[nodiscard]] bool Write(const HeldFolder& folder, const std::filesystem::path& name) const;

  PdbHeader header;
  std::vector<PdbRecord> records;
};

// Reads the first kPdbHeaderSize bytes of a file.
std::optional<PdbSummary> ParsePdbSummary(std::span<const uint8_t> bytes);
std::optional<PdbSummary> ReadPdbSummary(const InputFile& file);

// Reads the entries that follow the header. Nothing when their offsets descend, or point into the
// entries or beyond the file, or when a record would be larger than kPdbLargestRecord.
std::optional<std::vector<PdbEntry>> ParsePdbEntries(std::span<const uint8_t> entries,
                                                     size_t fileSize);
// The same, from the file whose header tells `count`.
std::optional<std::vector<PdbEntry>> ReadPdbEntries(const InputFile& file, uint16_t count);
