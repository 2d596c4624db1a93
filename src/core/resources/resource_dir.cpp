/*
 * Builds a world's directory of pictures and palettes from two listings stored in the database.
 * Each row becomes an unlocked handle, whose record is fetched only when it is locked by name or
 * reloaded. Indices start at 1, so that 0 can mean "not found"; the palette notes and picture
 * flags are kept beside the entries and follow the same numbering.
 */
#include "core/resources/resource_dir.h"

#include <limits>

#include "core/storage/database.h"
#include "core/stream/stream.h"

namespace {

constexpr uint8_t kPictureTableTag = 60;
constexpr uint8_t kPaletteTableTag = 61;

template <typename Listing>
bool ReadListing(Listing& listing, SDatabase& database, uint16_t& recordId) {
  if (const std::optional<SRecord> record = database.GetRecord(recordId)) {
    SStream stream = SStream::OpenRead(record->Data());
    listing.Serialize(stream);
    if (!stream.Ok()) return false;
  }
  // Moves past the listing and one id for each row: a listing at 100 with 5 rows leaves 106. A
  // listing that is absent counts as empty and moves the id by 1.
  recordId += listing.rows.size() + 1;
  return true;
}

}  // namespace

void PictureListing::Serialize(SStream& stream) {
  stream.Tag(kPictureTableTag);
  stream.List16(rows, [&stream](Row& row) {
    stream.Name(row.name);
    stream.Value32s(row.size);
    stream.Value16(row.recordId);
  });
}

void PaletteListing::Serialize(SStream& stream) {
  stream.Tag(kPaletteTableTag);
  stream.List16(rows, [&stream](Row& row) {
    stream.Name(row.name);
    stream.String(row.note);
    stream.Value16(row.value);
    stream.Value16(row.recordId);
  });
}

bool SNameIndex::Add(const SName& name, SDatabase& database, uint16_t recordId) {
  // The next index would be 65,536, which wraps to 0 in 16 bits and would read as "not found".
  if (GetCount() == std::numeric_limits<uint16_t>::max()) return false;
  entries_.Add(std::make_unique<SResource>(name, database, recordId, GetCount() + 1));
  return true;
}

void SNameIndex::Reset() { entries_.FreeElements(); }

SResource* SNameIndex::Find(std::string_view name) const {
  const uint16_t hash = StrHash(name);
  return entries_.FindIf([&](const SResource& entry) { return entry.Name().Equals(name, hash); });
}

uint16_t SNameIndex::FindIndex(std::string_view name) const {
  const SResource* entry = Find(name);
  return entry ? entry->DirectoryIndex() : 0;
}

std::span<const uint8_t> SNameIndex::DataAt(int index) const {
  const SResource* entry = At(index);
  return entry ? entry->Data() : std::span<const uint8_t>();
}

void SNameIndex::Lock(std::string_view name) {
  // An unknown name is ignored, and a record that cannot be had just stays unlocked.
  if (SResource* entry = Find(name)) entry->Reload();
}

void SNameIndex::Unlock(std::string_view name) {
  if (SResource* entry = Find(name)) entry->Unlock();
}

size_t SNameIndex::LockedBytes() const {
  size_t total = 0;
  // Unlocked entries add 0, and the directory prefix of a locked one is not counted.
  for (const SResource& entry : entries_) total += entry.Data().size();
  return total;
}

bool SResourceDir::Load(SDatabase& database, uint16_t& recordId) {
  PictureListing pictures;
  PaletteListing palettes;
  // Both listings are read before a row is added, so an unreadable one leaves the entries as they
  // were.
  if (!ReadListing(pictures, database, recordId) || !ReadListing(palettes, database, recordId)) {
    return false;
  }
  for (const PictureListing::Row& row : pictures.rows) {
    if (!pictures_.Add(row.name, database, row.recordId)) return false;
  }
  for (const PaletteListing::Row& row : palettes.rows) {
    if (!palettes_.Add(row.name, database, row.recordId)) return false;
    paletteNotes_.push_back(row.note);
  }
  return true;
}

// Slot 0 stays unused, so 3 pictures need 4 slots. Run it after the pictures are loaded: an index
// without a slot reads as 0 and cannot be set. Running it again clears the flags.
void SResourceDir::RebuildSlots() { pictureFlags_.assign(pictures_.GetCount() + 1, 0); }

void SResourceDir::Reset() {
  pictures_.Reset();
  palettes_.Reset();
  paletteNotes_.clear();
  pictureFlags_.clear();
}

std::string_view SResourceDir::PaletteNote(int index) const {
  if (PaletteAt(index) == nullptr) return {};
  // Palettes count from 1 and notes from 0, so palette 3 has the note at 2.
  return paletteNotes_[index - 1];
}

void SResourceDir::SetPictureFlag(int index, uint8_t flag) {
  if (index > 0 && index < std::ssize(pictureFlags_)) pictureFlags_[index] = flag;
}

uint8_t SResourceDir::PictureFlag(int index) const {
  return index > 0 && index < std::ssize(pictureFlags_) ? pictureFlags_[index] : 0;
}
