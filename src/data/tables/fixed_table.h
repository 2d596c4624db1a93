#pragma once

#include <array>
#include <utility>

#include "core/stream/stream.h"
#include "data/tables/world_reader.h"

// A table of `Count` built-in entries with the ids from `First` on. A world's section either
// leaves them alone or holds them all.
template <class Entry, auto First, int Count, SectionTag Tag>
class FixedTable {
 public:
  using Id = decltype(First);

  // Null for an id outside the table.
  Entry* GetAt(Id id) { return Holds(id) ? &entries_[PositionOf(id)] : nullptr; }
  const Entry* GetAt(Id id) const { return Holds(id) ? &entries_[PositionOf(id)] : nullptr; }

  // False, with the entries as they were, when the record is missing or damaged.
  [[nodiscard]] bool LoadFromWorld(WorldReader& world) {
    Entries read = entries_;
    const bool ok = world.ReadRecord([&](SStream& stream) {
      stream.Tag(Tag);
      if (stream.Count16(0) == 0) return;
      for (Entry& entry : read) entry.Serialize(stream, world.Version());
    });
    if (ok) entries_ = std::move(read);
    return ok;
  }

  [[nodiscard]] bool WriteToWorld(WorldWriter& world) {
    return world.WriteRecord([&](SStream& stream) {
      stream.Tag(Tag);
      stream.Count16(entries_.size());
      for (Entry& entry : entries_) entry.Serialize(stream, world.Version());
    });
  }

  // Writes the section of a world that leaves the entries alone.
  [[nodiscard]] static bool WriteEmptySection(WorldWriter& world) {
    return world.WriteRecord([](SStream& stream) {
      stream.Tag(Tag);
      stream.Count16(0);
    });
  }

 protected:
  using Entries = std::array<Entry, Count>;

  void SetEntries(Entries entries) { entries_ = std::move(entries); }

 private:
  static int PositionOf(Id id) { return static_cast<int>(id) - static_cast<int>(First); }
  static bool Holds(Id id) { return PositionOf(id) >= 0 && PositionOf(id) < Count; }

  Entries entries_;
};
