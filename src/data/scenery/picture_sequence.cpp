/*
 * Stores picture sequences, each with its pages, and the table that holds them. Loading and
 * writing a world both run through SerializeSection, so the two directions cannot drift apart in
 * field order. The world's version is passed down to every page, because it decides which strings
 * are present.
 */
#include "data/scenery/picture_sequence.h"

namespace {

constexpr uint8_t kPictureTag = 54;
constexpr uint8_t kPageTag = 55;
constexpr int kVersionWithNameList = 101;
constexpr int kVersionWithPageScript = 102;
constexpr int kVersionWithMusic = 113;

}  // namespace

void SPictureFrame::Serialize(SStream& stream, int version) {
  stream.Tag(kPageTag);
  stream.String(picture);
  stream.String(text);
  if (version >= kVersionWithPageScript) stream.String(script);
}

void SPicture::Serialize(SStream& stream, int version) {
  stream.Tag(kPictureTag);
  stream.Name(name);
  stream.String(text);
  if (version >= kVersionWithMusic) stream.String(music);
  stream.List16(pages, [&](SPictureFrame& page) { page.Serialize(stream, version); });
}

void SPictureTable::Reset() {
  RecordList::Reset();
  // The name list lies outside the base list, so it has to be emptied separately.
  names.clear();
}

bool SPictureTable::LoadFromWorld(WorldReader& world) {
  return world.ReadRecord([&](SStream& stream) { SerializeSection(stream, world.Version()); });
}

bool SPictureTable::WriteToWorld(WorldWriter& world) {
  return world.WriteRecord([&](SStream& stream) { SerializeSection(stream, world.Version()); });
}

void SPictureTable::SerializeSection(SStream& stream, int version) {
  stream.Tag(SectionTag::Pictures);
  if (version >= kVersionWithNameList) {
    const size_t count = stream.Count16(names.size());
    for (size_t i = 0; i < count && stream.Ok(); ++i) {
      // Reading appends: with 3 names from an earlier world and 2 in this one, the list ends with
      // 5.
      stream.Name(stream.IsReading() ? names.emplace_back() : names[i]);
    }
  }
  SerializeRecords(stream, version, *this);
}
