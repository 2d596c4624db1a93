/*
 * Reads one world's records in a fixed order (header, resources, picture, tables, map list, maps),
 * then answers look-ups by name or by the coordinates in a section's name. Load moves one
 * WorldReader from record to record, so its steps can't be swapped. SaveState and LoadState carry
 * the part that changes in play: a list of map names and record ids first, then a record for each
 * map.
 */
#include "world/database/world_db.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/resources/resource_dir.h"
#include "core/sound/sound_table.h"
#include "core/storage/database.h"
#include "core/storage/database_writer.h"
#include "core/text/text.h"
#include "world/database/world_sections.h"

namespace {

constexpr std::string_view kUsualFloorName = "base_water";

// The window shows so many squares of each neighbouring section.
constexpr int kWindowBorder = (kWindowSize - kSectionSize) / 2;
constexpr size_t kCoordinateDigits = 2;

constexpr uint8_t kSavedWorldTag = 86;
constexpr int kVersionWithPosition = 91;
constexpr int kVersionWithPositionTime = 100;

// The visitor that Load hands to VisitTables. Its members share one reader, so each table starts
// at the record where the one before it stopped.
struct TableReader {
  template <class Content, class... Context>
  bool Table(Content& table, Context&... context) {
    return table.LoadFromWorld(reader, context...);
  }
  bool Record(const RecordBody& read) { return reader.ReadRecord(read); }
  bool Sounds() {
    return sounds.LoadFromWorld(reader.Database(), reader.RecordId(), reader.Version());
  }

  WorldReader& reader;
  SSoundTable& sounds;
};

// An entry of the saved world's list of maps.
struct SavedMap {
  std::string name;
  uint16_t recordId = 0;
};

void SerializeSavedMaps(SStream& stream, std::vector<SavedMap>& maps) {
  stream.List16(maps, [&](SavedMap& map) {
    stream.String(map.name);
    stream.Value16(map.recordId);
  });
}

// The version given to the reader is the constant one even for a saved game; a callback that
// depends on the save's version has to capture it.
bool ReadOneRecord(SDatabase& database, uint16_t id, const RecordBody& read) {
  return WorldReader(database, id, kWorldVersion).ReadRecord(read);
}

}  // namespace

SWorldDb::SWorldDb(std::unique_ptr<SDatabase> database) : database_(std::move(database)) {}

SWorldDb::~SWorldDb() = default;

bool SWorldDb::Load(const WorldTables& tables) {
  // The header comes first and by itself, because the reader below is built with the `version`
  // that it supplies.
  if (!ReadOneRecord(*database_, kRecordId, [this](SStream& stream) { SerializeHeader(stream); })) {
    return false;
  }
  WorldReader reader(*database_, kRecordId + 1, version);
  TableReader io{reader, tables.sounds};
  if (!tables.resources.Load(*database_, reader.RecordId()) || !LoadWorldPicture(reader) ||
      !VisitTables(io, version, tables.content, tables.objectTypes, index_)) {
    return false;
  }
  // LoadMaps passes the index on to the map list and to each map, so it is resolved after the
  // tables are filled and before any map is read.
  index_.Resolve(tables.objectTypes, tables.content.monsterTypes, tables.resources);
  return LoadMaps(reader, tables.objectTypes);
}

bool SWorldDb::LoadWorldPicture(WorldReader& reader) {
  // Without a prefix there is no picture to keep, but the note and the picture still take up two
  // record ids, which are stepped over so that the tables are read from the right place.
  if (mapPrefix.empty()) {
    reader.RecordId() += 2;
    return true;
  }
  if (!reader.ReadRecord(SerializePictureNote)) return false;
  worldPicture_ = database_->GetRecord(reader.RecordId()++);
  return worldPicture_.has_value();
}

bool SWorldDb::LoadMaps(WorldReader& reader, const SMapObjectTypeTable& objectTypes) {
  MapList list;
  if (!reader.ReadRecord([&](SStream& stream) { list.Serialize(stream, version, index_); })) {
    return false;
  }
  defaultFloorType_ =
      list.defaultFloorType ? list.defaultFloorType : objectTypes.FindByName(kUsualFloorName);
  defaultFloorPalette_ = list.defaultFloorPalette;

  const SMapObjectType* anyTexture = objectTypes.FindFirstOfKind1();
  for (const MapList::Entry& entry : list.maps) {
    SMap& map = maps_.Add(std::make_unique<SMap>(entry.header));
    if (map.mapFloorType == nullptr) map.mapFloorType = anyTexture;
    // A surface map may keep a null ceiling; any other map gets the stand-by texture.
    if (map.ceilingType == nullptr && !map.IsSurface()) map.ceilingType = anyTexture;
    if (!map.LoadResources({*database_, entry.recordBase, version, index_})) return false;
  }
  return true;
}

std::span<const uint8_t> SWorldDb::GetWorldPicture() const {
  return worldPicture_ ? worldPicture_->Data() : std::span<const uint8_t>();
}

SMap* SWorldDb::FindMapByName(std::string_view mapName) const {
  // Hashed once here, not again for each map.
  const uint16_t hash = StrHash(mapName);
  return maps_.FindIf([&](const SMap& map) { return map.name.Equals(mapName, hash); });
}

FoundObject SWorldDb::FindObjectByName(std::string_view objectName) const {
  // Maps are searched in the order of the map list, and the first one with a match wins.
  for (int i = 0; i < maps_.GetCount(); ++i) {
    SMap* map = maps_.At(i);
    if (SResourceEx* instance = map->FindObjectByName(objectName)) {
      return {map, instance, map->FindMonsterOfObject(*instance)};
    }
  }
  return {};
}

void SWorldDb::ClearObjectMarks() {
  for (SMap& map : maps_) map.ClearObjectMarks();
}

SMap* SWorldDb::MapAt(int column, int row) const {
  return column >= 0 && row >= 0 ? FindMapByName(GetSectionName(column, row)) : nullptr;
}

std::optional<Point> SWorldDb::MapCoords(const SMap& map) const {
  const std::string_view mapName = map.name;
  // With the prefix "ab", the name "ab0312" gives column 3 and row 12. A name that is too short or
  // has another character among the four digits gives no coordinates; what follows them is
  // ignored.
  if (mapName.size() < mapPrefix.size() + 2 * kCoordinateDigits) return std::nullopt;
  const std::string_view digits = mapName.substr(mapPrefix.size(), 2 * kCoordinateDigits);
  if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return Point{TextToInt(digits.substr(0, kCoordinateDigits)),
               TextToInt(digits.substr(kCoordinateDigits))};
}

SMap* SWorldDb::NeighbourMap(int dx, int dy) const {
  // Without a current map, or with one whose name holds no coordinates, there is no neighbour.
  const std::optional<Point> here = currentMap_ ? MapCoords(*currentMap_) : std::nullopt;
  return here ? MapAt(here->x + dx, here->y + dy) : nullptr;
}

void SWorldDb::SetPosition(const SMap& map, Point windowSquare, int32_t minutes) {
  // A map without coordinates leaves the last surface position as it was, while the time is noted
  // all the same.
  if (const std::optional<Point> section = MapCoords(map)) {
    // Sections count from 1, and the window begins kWindowBorder squares before its section. In
    // section (1, 1), window square (kWindowBorder, kWindowBorder) therefore gives position (0,
    // 0).
    position_ = {(section->x - 1) * kSectionSize + windowSquare.x - kWindowBorder,
                 (section->y - 1) * kSectionSize + windowSquare.y - kWindowBorder};
  }
  positionTime_ = minutes;
}

void SWorldDb::SerializePosition(SStream& stream, int saveVersion) {
  stream.Tag(kSavedWorldTag);
  // Serves reading and writing alike. A save of version 95 has the position but no time, so
  // reading it leaves `positionTime_` unchanged.
  if (saveVersion >= kVersionWithPosition) {
    stream.Value32s(position_.x);
    stream.Value32s(position_.y);
  }
  if (saveVersion >= kVersionWithPositionTime) stream.Value32s(positionTime_);
}

bool SWorldDb::SaveState(SDatabaseWriter& save, uint16_t firstRecordId, SaveNames& names) {
  std::vector<SavedMap> saved;
  uint16_t recordId = firstRecordId;
  // The ids are given out before anything is written, because the list goes into the first record.
  // With firstRecordId 200, the maps get 201, 202 and so on.
  for (const SMap& map : maps_) saved.push_back({map.name.GetText(), ++recordId});

  SStream stream = SStream::OpenWrite();
  SerializePosition(stream, kVersionWithPositionTime);
  SerializeSavedMaps(stream, saved);
  bool ok = save.AddStreamRecord(firstRecordId, stream);
  for (int i = 0; i < maps_.GetCount() && ok; ++i) {
    stream.Rewind();
    maps_.At(i)->SaveState(stream, names);
    // `saved` was filled in the order of `maps_`, so the same index fits both.
    ok = save.AddStreamRecord(saved[i].recordId, stream);
  }
  return ok;
}

bool SWorldDb::LoadState(SDatabase& save, int saveVersion, uint16_t firstRecordId,
                         SaveNames& names) {
  std::vector<SavedMap> saved;
  const auto readWorld = [&](SStream& stream) {
    SerializePosition(stream, saveVersion);
    SerializeSavedMaps(stream, saved);
  };
  const auto loadMap = [&](const SavedMap& entry) {
    SMap* map = FindMapByName(entry.name);
    // Counts as success, so that all_of goes on to the next entry.
    return map == nullptr || ReadOneRecord(save, entry.recordId, [&](SStream& stream) {
             map->LoadSavedState(stream, saveVersion, names);
           });
  };
  // The list has to be read before its entries are walked. The walk stops at the first failure,
  // when earlier maps have already taken on their saved state.
  return ReadOneRecord(save, firstRecordId, readWorld) && std::ranges::all_of(saved, loadMap);
}
