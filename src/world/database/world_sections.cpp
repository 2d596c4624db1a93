/*
 * Serializes the small records around the tables, with the same code for reading and writing.
 */
#include "world/database/world_sections.h"

namespace {

constexpr uint8_t kPictureNoteTag = 76;
constexpr uint8_t kMapListTag = 1;

}  // namespace

void SerializePictureNote(SStream& stream) {
  uint16_t unused = 0;
  stream.Tag(kPictureNoteTag);
  stream.Value16(unused);
}

// The index must be complete by now, because the default floor and the map headers are stored as
// its numbers.
void MapList::Serialize(SStream& stream, int version, const WorldIndex& index) {
  stream.Tag(kMapListTag);
  index.Reference(stream, defaultFloorType);
  index.Reference(stream, defaultFloorPalette);
  stream.List8(maps, [&](Entry& entry) {
    stream.Value16(entry.recordBase);
    entry.header.SerializeHeader(stream, version, index);
  });
}
