/*
 * Finds a database as a PDB file on the memory cards and serves its records. OpenOnCard goes
 * through the volumes, reads the file's record list and hands the open file to a CardSource. That
 * source reads a record from the file when it is asked for, into a new block of feature memory
 * that the returned SRecord frees. The file stays open until the source is destroyed. The other
 * two searches look at the same paths but leave no file open.
 */
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "core/device/creator.h"
#include "core/storage/record_source.h"
#include "core/storage/storage.h"
#include "core/text/format.h"
#include "platform/handheld.h"

namespace {

// Hands out copies of a card file's records, kept in feature memory.
class CardSource final : public RecordSource {
 public:
  CardSource(Storage& storage, CardFileRef file, PdbHeader header, std::vector<PdbEntry> entries)
      : RecordSource(std::move(header)),
        storage_(storage),
        file_(file),
        entries_(std::move(entries)) {
    // Only the low 16 bits make the id, and the first record with an id wins.
    for (size_t index = 0; index < entries_.size(); ++index) {
      // Unique ids 0x10005 and 0x20005 both become id 5. emplace keeps an existing key, so the
      // earlier record answers.
      indexById_.emplace(static_cast<uint16_t>(entries_[index].uniqueId), index);
    }
  }
  // The source owns the file from its construction on, so nobody else may close it.
  ~CardSource() override { storage_.Device().card.VFSFileClose(file_); }

  std::optional<SRecord> GetRecord(uint16_t id) override;
  uint16_t RecordCount() const override { return static_cast<uint16_t>(entries_.size()); }
  uint32_t RecordIdAt(uint16_t index) const override {
    return index < entries_.size() ? entries_[index].uniqueId : 0;
  }
  std::optional<SRecord> RecordAt(uint16_t index) override;

 private:
  Storage& storage_;
  CardFileRef file_;
  std::vector<PdbEntry> entries_;  // In the file's order.
  std::unordered_map<uint16_t, size_t> indexById_;
};

std::optional<SRecord> CardSource::GetRecord(uint16_t id) {
  const auto found = indexById_.find(id);
  if (found == indexById_.end()) return std::nullopt;
  return RecordAt(static_cast<uint16_t>(found->second));
}

std::optional<SRecord> CardSource::RecordAt(uint16_t index) {
  if (index >= entries_.size()) return std::nullopt;
  const PdbEntry& entry = entries_[index];
  // Each copy has its own feature number, so several records, or one record twice, can be held at
  // the same time.
  const auto number = storage_.TakeFeatureNumber();
  if (!number) return std::nullopt;

  Handheld& handheld = storage_.Device();
  const FeatureId feature{kGameCreator, *number};
  std::span<uint8_t> block;
  const SysError error = handheld.features.FtrPtrNew(feature, entry.size, block);
  if (error == SysError::NotEnoughSpace) storage_.ReportStorageFull(entry.size);
  if (error != SysError::None) return std::nullopt;

  // Made before the file is read, so that a failed read frees the block on return. The release
  // captures the Handheld and the feature, not this source: a record may outlive its source, but
  // not the Handheld.
  SRecord record(block, [&handheld, feature] { handheld.features.FtrPtrFree(feature); });
  if (handheld.card.VFSFileSeek(file_, entry.offset) != SysError::None ||
      handheld.card.VFSFileReadData(file_, block, 0) != SysError::None) {
    return std::nullopt;
  }
  return record;
}

// With no default directory on the volume, "Abc" gives "/Palm/Launcher/Abc.pdb". A directory that
// already ends in a slash gets no second one.
std::string PathOnVolume(const CardManager& card, VolumeRef volume, std::string_view name) {
  const std::string directory =
      card.VFSGetDefaultDirectory(volume, ".prc").value_or("/Palm/Launcher");
  const bool endsInSlash = directory.ends_with('/') || directory.ends_with('\\');
  return FormatText("%s%s%s.pdb", directory, endsInSlash ? "" : "/", name);
}

std::optional<std::vector<PdbEntry>> ReadEntries(CardManager& card, CardFileRef file,
                                                 size_t count) {
  const auto fileSize = card.VFSFileSize(file);
  std::vector<uint8_t> bytes(count * kPdbEntrySize);
  if (!fileSize || card.VFSFileSeek(file, kPdbHeaderSize) != SysError::None ||
      card.VFSFileRead(file, bytes) != SysError::None) {
    return std::nullopt;
  }
  // A PDB entry tells where its record starts but not how long it is, so the last record's size
  // depends on the file's.
  return ParsePdbEntries(bytes, *fileSize);
}

}  // namespace

bool ExistsOnCard(Storage& storage, std::string_view name) {
  // A separator in the name would lead to another directory than the volume's own, so such a name
  // counts as not there.
  if (name.find_first_of("/\\") != std::string_view::npos) return false;
  CardManager& card = storage.Device().card;
  uint32_t iterator = 0;
  while (const auto volume = card.VFSVolumeEnumerate(iterator)) {
    if (const auto file = card.VFSFileOpen(*volume, PathOnVolume(card, *volume, name))) {
      card.VFSFileClose(*file);
      return true;
    }
  }
  return false;
}

// The first volume with anything at the path decides, be it a file or a fault; later volumes are
// not asked.
FileStanding WhatStandsOnCard(Storage& storage, std::string_view name) {
  if (name.find_first_of("/\\") != std::string_view::npos) return NothingThere{};
  const CardManager& card = storage.Device().card;
  uint32_t iterator = 0;
  while (const auto volume = card.VFSVolumeEnumerate(iterator)) {
    FileStanding standing = card.WhatStandsAt(*volume, PathOnVolume(card, *volume, name));
    if (!std::holds_alternative<NothingThere>(standing)) return standing;
  }
  return NothingThere{};
}

std::unique_ptr<RecordSource> OpenOnCard(Storage& storage, std::string_view name, FourCc creator) {
  if (name.find_first_of("/\\") != std::string_view::npos) return nullptr;
  CardManager& card = storage.Device().card;
  uint32_t iterator = 0;
  while (const auto volume = card.VFSVolumeEnumerate(iterator)) {
    const auto file = card.VFSFileOpen(*volume, PathOnVolume(card, *volume, name));
    // A volume without a readable file of this name doesn't end the search. Neither does one whose
    // file has another creator or a bad record list, so a name that ExistsOnCard finds may still
    // not open.
    if (!file) continue;
    const auto summary = card.VFSFileDBInfo(*file);
    if (summary && summary->header.creator == creator) {
      if (auto entries = ReadEntries(card, *file, summary->recordCount)) {
        // The source takes over the open file here, which is why this path skips the close below.
        return std::make_unique<CardSource>(storage, *file, summary->header, std::move(*entries));
      }
    }
    card.VFSFileClose(*file);
  }
  return nullptr;
}
