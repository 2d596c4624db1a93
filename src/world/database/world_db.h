#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "core/containers/ptr_array.h"
#include "core/geometry/geometry.h"
#include "core/storage/record.h"
#include "world/database/world_header.h"
#include "world/database/world_index.h"
#include "world/database/world_tables.h"
#include "world/map/map.h"

class SDatabase;
class SDatabaseWriter;

// An object instance that was found by its name, with the monster that is linked to it, if any.
struct FoundObject {
  SMap* map = nullptr;
  SResourceEx* instance = nullptr;  // Null when there is none.
  SMonster* monster = nullptr;
};

// One open world database: its header, its maps, and where on them the player is.
class SWorldDb : public WorldHeader {
 public:
  explicit SWorldDb(std::unique_ptr<SDatabase> database);
  // Its maps point at its index.
  SWorldDb(const SWorldDb&) = delete;
  SWorldDb& operator=(const SWorldDb&) = delete;
  ~SWorldDb();

  // Adds the world's content to the tables and reads its maps. False when a record is missing or
  // damaged; the tables must then be reset.
  [[nodiscard]] bool Load(const WorldTables& tables);

  // The world map, one pixel to a square, as picture data; empty for a world without a surface.
  std::span<const uint8_t> GetWorldPicture() const;
  // The ground where no map lies.
  const SMapObjectType* GetDefaultFloorType() const { return defaultFloorType_; }
  PaletteId GetDefaultFloorPalette() const { return defaultFloorPalette_; }

  // The look-ups answer null for what is not there.
  const SPtrArray<SMap>& Maps() const { return maps_; }
  SMap* GetCurrentMap() const { return currentMap_; }
  void SetCurrentMap(SMap* map) { currentMap_ = map; }
  SMap* FindMapByName(std::string_view mapName) const;
  FoundObject FindObjectByName(std::string_view objectName) const;
  void ClearObjectMarks();

  // Surface sections, by the column and row in their names.
  SMap* MapAt(int column, int row) const;
  std::optional<Point> MapCoords(const SMap& map) const;
  // Next to the current map.
  SMap* NeighbourMap(int dx, int dy) const;

  // Notes the player's window square on a surface section, and the game time.
  void SetPosition(const SMap& map, Point windowSquare, int32_t minutes);
  // The player's last place on the surface, in squares from the world's north-west corner.
  Point GetPosition() const { return position_; }
  int32_t GetPositionTime() const { return positionTime_; }
  // The cell of the world map that holds this place. Cells count from 0, so the section there is
  // MapAt(x + 1, y + 1).
  Point GetMapCoords() const { return {position_.x / kSectionSize, position_.y / kSectionSize}; }

  // The world's part of a saved game: one record with that id, and one more for each map.
  int GetSavedRecordCount() const { return maps_.GetCount() + 1; }
  [[nodiscard]] bool SaveState(SDatabaseWriter& save, uint16_t firstRecordId, SaveNames& names);
  // False when a record is missing or damaged. A saved map that the world lacks is passed over.
  [[nodiscard]] bool LoadState(SDatabase& save, int saveVersion, uint16_t firstRecordId,
                               SaveNames& names);

 private:
  bool LoadWorldPicture(WorldReader& reader);
  bool LoadMaps(WorldReader& reader, const SMapObjectTypeTable& objectTypes);
  void SerializePosition(SStream& stream, int saveVersion);

  std::unique_ptr<SDatabase> database_;  // Outlives everything that holds its records.
  std::optional<SRecord> worldPicture_;
  WorldIndex index_;
  SPtrArray<SMap> maps_;
  const SMapObjectType* defaultFloorType_ = nullptr;
  PaletteId defaultFloorPalette_ = 0;
  SMap* currentMap_ = nullptr;
  Point position_;
  int32_t positionTime_ = 0;
};
