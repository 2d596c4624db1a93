#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/stream/stream.h"
#include "data/tables/palette_holder.h"
#include "data/tables/record_list.h"
#include "data/tables/world_reader.h"

// The pieces of which the sections of a world are made. `context` is whatever the records'
// Serialize takes after the stream and the version.

// A text that only older worlds have: read and dropped, or written empty.
inline void SerializeSpareText(SStream& stream) {
  std::string spare;
  stream.String(spare);
}

// Reads one record and adds it to the list, unless the stream has failed.
template <class Record, class... Context>
void ReadListRecord(SStream& stream, int version, RecordList<Record>& list, Context&... context) {
  auto record = std::make_unique<Record>();
  record->Serialize(stream, version, context...);
  if (stream.Ok()) list.Insert(std::move(record));
}

// A count and the records. Reading adds to those that are there.
template <class Record, class... Context>
void SerializeRecords(SStream& stream, int version, RecordList<Record>& list, Context&... context) {
  const size_t count = stream.Count16(list.GetCount());
  if (stream.IsWriting()) {
    for (Record& record : list) record.Serialize(stream, version, context...);
    return;
  }
  for (size_t i = 0; i < count && stream.Ok(); ++i) {
    ReadListRecord(stream, version, list, context...);
  }
}

// Further palettes for records of this world or an earlier one, at the end of a section of palette
// holders. It is written empty, since every record has written its whole list. `holders` is
// anything whose FindByName gives an SPaletteHolder.
template <class Holders>
void SerializePaletteAppendix(SStream& stream, int version, Holders& holders) {
  constexpr int kVersionWithAppendix = 42;
  if (version < kVersionWithAppendix) return;
  const size_t groups = stream.Count16(0);
  for (size_t i = 0; i < groups && stream.Ok(); ++i) {
    std::string name;
    stream.String(name);
    SPaletteHolder unknown;
    SPaletteHolder* holder = holders.FindByName(name);
    (holder ? *holder : unknown).SerializePalettes(stream);
  }
}

enum class SectionForm {
  SingleRecord,    // The tag, the count and all entries in one database record.
  RecordPerEntry,  // The tag and the count in one, and one more for each entry.
};

template <class Record, class... Context>
void SerializeSection(SStream& stream, int version, SectionTag tag, RecordList<Record>& list,
                      Context&... context) {
  stream.Tag(tag);
  SerializeRecords(stream, version, list, context...);
  if constexpr (std::is_base_of_v<SPaletteHolder, Record>) {
    SerializePaletteAppendix(stream, version, list);
  }
}

template <class Record, class... Context>
[[nodiscard]] bool ReadSection(WorldReader& world, SectionTag tag, SectionForm form,
                               RecordList<Record>& list, Context&... context) {
  const int version = world.Version();
  if (form == SectionForm::SingleRecord) {
    return world.ReadRecord(
        [&](SStream& stream) { SerializeSection(stream, version, tag, list, context...); });
  }
  size_t count = 0;
  bool ok = world.ReadRecord([&](SStream& stream) {
    stream.Tag(tag);
    count = stream.Count16(0);
  });
  for (size_t i = 0; i < count && ok; ++i) {
    ok = world.ReadRecord(
        [&](SStream& stream) { ReadListRecord(stream, version, list, context...); });
  }
  return ok;
}

template <class Record, class... Context>
[[nodiscard]] bool WriteSection(WorldWriter& world, SectionTag tag, SectionForm form,
                                RecordList<Record>& list, Context&... context) {
  const int version = world.Version();
  if (form == SectionForm::SingleRecord) {
    return world.WriteRecord(
        [&](SStream& stream) { SerializeSection(stream, version, tag, list, context...); });
  }
  bool ok = world.WriteRecord([&](SStream& stream) {
    stream.Tag(tag);
    stream.Count16(list.GetCount());
  });
  for (Record& record : list) {
    ok = ok &&
         world.WriteRecord([&](SStream& stream) { record.Serialize(stream, version, context...); });
  }
  return ok;
}

// A list of records that is one section of a world. Each world that is loaded adds to it, and of
// two equal names the earlier wins.
template <class Record, SectionTag Tag, SectionForm Form = SectionForm::SingleRecord>
class ContentTable : public RecordList<Record> {
 public:
  // False when a database record is missing or damaged. What was read before it stays.
  template <class... Context>
  [[nodiscard]] bool LoadFromWorld(WorldReader& world, Context&... context) {
    return ReadSection(world, Tag, Form, *this, context...);
  }
  // False when a record holds something that the format cannot.
  template <class... Context>
  [[nodiscard]] bool WriteToWorld(WorldWriter& world, Context&... context) {
    return WriteSection(world, Tag, Form, *this, context...);
  }
};
