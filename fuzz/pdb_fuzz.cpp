// Any file may be handed to the game as a database. What it accepts must write back as it was read.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/storage/pdb_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  // The summary and entry parsers are also run on their own, each slice taken only once its length
  // is known to fit, since first() and subspan() do not check it.
  if (size >= kPdbHeaderSize) {
    if (const auto summary = ParsePdbSummary(bytes.first(kPdbHeaderSize))) {
      const size_t entryBytes = size_t{summary->recordCount} * kPdbEntrySize;
      // The header check above keeps this subtraction from wrapping below zero.
      if (size - kPdbHeaderSize >= entryBytes) {
        (void)ParsePdbEntries(bytes.subspan(kPdbHeaderSize, entryBytes), size);
      }
    }
  }
  const auto file = PdbFile::Parse(bytes);
  if (!file) return 0;
  const auto written = file->Serialize();
  if (!written) return 0;
  const auto again = PdbFile::Parse(*written);
  // The equal record counts tested here let the loop below index both files by the same i.
  if (!again || again->header.name != file->header.name ||
      again->records.size() != file->records.size()) {
    std::abort();
  }
  for (size_t i = 0; i < file->records.size(); ++i) {
    if (again->records[i].uniqueId != file->records[i].uniqueId ||
        again->records[i].data != file->records[i].data) {
      std::abort();
    }
  }
  return 0;
}
