/*
 * Writes a whole world as a run of records: header, resource directory, world picture, tables,
 * list of maps, then the maps' own records. Before the first record, Write collects in the index
 * what maps and loot refer to, because the index tables and the 16-bit references are written from
 * it. The tables go through VisitTables, with TableWriter as its `io`.
 */
#include "world/database/world_draft.h"

#include <algorithm>
#include <limits>

#include "core/resources/resource_dir.h"
#include "core/sound/sound_table.h"
#include "world/database/world_sections.h"

namespace {

// Writes a default-constructed record, so that an absent section still takes its place in the
// order of records.
template <class Record>
bool WriteEmpty(WorldWriter& writer) {
  return writer.WriteRecord([](SStream& stream) { Record().Serialize(stream); });
}

struct TableWriter {
  template <class Content, class... Context>
  bool Table(Content& table, Context&... context) {
    return table.WriteToWorld(writer, context...);
  }
  bool Record(const RecordBody& write) { return writer.WriteRecord(write); }
  bool Sounds() { return sounds ? sounds(writer) : WriteEmpty<SoundSectionHeader>(writer); }

  WorldWriter& writer;
  const WorldDraft::SectionWriter& sounds;
};

// Null needs no listing, because entry 0 of the index already stands for it.
void ListType(WorldIndex& index, const SMapObjectType* type) {
  if (type != nullptr) index.Add(*type);
}

void ListDrops(WorldIndex& index, const std::vector<SItemDrop>& drops) {
  for (const SItemDrop& drop : drops) index.AddItemType(drop.typeName);
}

// Covers both kinds of squares, the map's floor and ceiling, its monsters and the drops of its
// containers. Every monster must have a type, as the pointer is followed unchecked.
void ListReferences(WorldIndex& index, const MapDraft& draft) {
  const auto list = [&](const SMapObjectType& type) { index.Add(type); };
  ListType(index, draft.map.mapFloorType);
  ListType(index, draft.map.ceilingType);
  for (const SMapSquare& square : draft.squares.squares) square.ForEachType(list);
  for (const SMapSquare2& square : draft.squares.squares2) square.ForEachType(list);
  for (const SMonster& monster : draft.map.Monsters()) index.Add(*monster.type);
  for (const SItemContainer& container : draft.map.Containers()) ListDrops(index, container.drops);
}

bool WriteDirectory(WorldWriter& writer, const WorldDraft& draft) {
  if (draft.writeResourceDirectory) return draft.writeResourceDirectory(writer);
  return WriteEmpty<PictureListing>(writer) && WriteEmpty<PaletteListing>(writer);
}

bool WriteMaps(WorldWriter& writer, WorldDraft& draft) {
  MapList list{draft.defaultFloorType, draft.defaultFloorPalette};
  // The next id belongs to the map list itself, so the first map starts one later. With 30 records
  // written, the list gets 3999 + 30 = 4029 and the first map 4030.
  int recordBase = WorldDraft::NextRecordId(writer) + 1;
  for (const MapDraft& each : draft.maps) {
    list.maps.push_back({static_cast<uint16_t>(recordBase), each.map});
    recordBase += MapRecords::kCount;
  }
  return writer.WriteRecord([&](SStream& stream) {
    list.Serialize(stream, writer.Version(), draft.index);
  }) && std::all_of(draft.maps.begin(), draft.maps.end(), [&](MapDraft& each) {
           // The bases above hold only if each map adds exactly MapRecords::kCount records, in the
           // same order as the list.
           return each.map.WriteResources(writer, draft.index, each.squares);
         });
}

}  // namespace

uint16_t WorldDraft::NextRecordId(const WorldWriter& writer) {
  return static_cast<uint16_t>(WorldHeader::kRecordId + writer.Records().size());
}

bool WorldDraft::Write(WorldWriter& writer) {
  header.version = static_cast<uint8_t>(writer.Version());
  ListType(index, defaultFloorType);
  for (const MapDraft& map : maps) ListReferences(index, map);
  for (const SMonsterType& type : content.monsterTypes.monsterTypes) ListDrops(index, type.loot);

  TableWriter io{writer, writeSounds};
  // The chain fixes the order of the records and stops at the first failure. Its last test keeps
  // ids within 16 bits: at most 61536 records fit, since 3999 + 61536 = 65535. It also catches
  // record bases that wrapped in WriteMaps.
  return writer.WriteRecord([this](SStream& stream) { header.SerializeHeader(stream); }) &&
         WriteDirectory(writer, *this) && writer.WriteRecord(SerializePictureNote) &&
         writer.WriteRecord([this](SStream& stream) { stream.Block(worldPicture); }) &&
         VisitTables(io, writer.Version(), content, objectTypes, index) &&
         WriteMaps(writer, *this) &&
         WorldHeader::kRecordId + writer.Records().size() <= std::numeric_limits<uint16_t>::max();
}
