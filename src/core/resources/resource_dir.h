#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/ptr_array.h"
#include "core/resources/resource.h"

class SDatabase;
class SStream;

// The two table records that list a world's pictures and palettes. Each is followed by the records
// that it lists.
struct PictureListing {
  struct Row {
    SName name;
    int32_t size = 0;
    uint16_t recordId = 0;
  };

  void Serialize(SStream& stream);

  std::vector<Row> rows;
};

struct PaletteListing {
  struct Row {
    SName name;
    std::string note;
    uint16_t value = 0;
    uint16_t recordId = 0;
  };

  void Serialize(SStream& stream);

  std::vector<Row> rows;
};

// A palette is held just as a picture is.
using SResourceEntry = SResource;

// Named resources of one kind, numbered from 1 in the order of loading. The first of a name wins.
class SNameIndex {
 public:
  // False when the numbers have run out.
  [[nodiscard]] bool Add(const SName& name, SDatabase& database, uint16_t recordId);
  void Reset();

  SResource* Find(std::string_view name) const;
  // 0 for a name that is not there.
  uint16_t FindIndex(std::string_view name) const;
  SResource* At(int index) const { return entries_.At(index - 1); }
  // Empty while it is not locked.
  std::span<const uint8_t> DataAt(int index) const;
  int GetCount() const { return entries_.GetCount(); }

  // Locks are not counted: one unlock undoes any number of them. An unknown name does nothing.
  void Lock(std::string_view name);
  void Unlock(std::string_view name);
  size_t LockedBytes() const;

 private:
  SPtrArray<SResource> entries_;
};

// The pictures and palettes of all loaded worlds, by name and by index. Index 0 means none. An
// entry, like its index, lasts until the next Reset; its data, only while it is locked.
class SResourceDir {
 public:
  // Adds a world's two tables, the first at `recordId`, and moves that past all their records.
  // A table that is missing is empty; false for one that is damaged.
  [[nodiscard]] bool Load(SDatabase& database, uint16_t& recordId);
  // Once all worlds are loaded: gives every picture a flag of 0.
  void RebuildSlots();
  void Reset();

  SResource* FindPicture(std::string_view name) const { return pictures_.Find(name); }
  SResource* PictureAt(int index) const { return pictures_.At(index); }
  uint16_t FindPictureIndex(std::string_view name) const { return pictures_.FindIndex(name); }
  std::span<const uint8_t> PictureData(int index) const { return pictures_.DataAt(index); }
  void LockPicture(std::string_view name) { pictures_.Lock(name); }
  void UnlockPicture(std::string_view name) { pictures_.Unlock(name); }

  SResourceEntry* FindPalette(std::string_view name) const { return palettes_.Find(name); }
  SResourceEntry* PaletteAt(int index) const { return palettes_.At(index); }
  uint16_t FindPaletteIndex(std::string_view name) const { return palettes_.FindIndex(name); }
  std::span<const uint8_t> PaletteData(int index) const { return palettes_.DataAt(index); }
  // Palettes of one colour scheme have the same note. Empty for an index that is not there.
  std::string_view PaletteNote(int index) const;
  void LockPalette(std::string_view name) { palettes_.Lock(name); }
  void UnlockPalette(std::string_view name) { palettes_.Unlock(name); }

  // 0 while the picture is not locked.
  Size GetEntrySize(int index) const { return GetSize(PictureAt(index)); }
  int GetPictureWidth(int index) const { return GetEntrySize(index).width; }

  // A byte that the type tables store for each picture, and the renderer reads as its anchor.
  void SetPictureFlag(int index, uint8_t flag);
  uint8_t PictureFlag(int index) const;

  const SNameIndex& Pictures() const { return pictures_; }
  const SNameIndex& Palettes() const { return palettes_; }

 private:
  SNameIndex pictures_;
  SNameIndex palettes_;
  std::vector<std::string> paletteNotes_;
  std::vector<uint8_t> pictureFlags_;
};
