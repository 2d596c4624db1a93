#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/containers/ptr_array.h"
#include "data/content.h"
#include "world/database/world_header.h"
#include "world/database/world_index.h"
#include "world/map/map.h"
#include "world/objects/map_object_type_table.h"

// A map with the squares of its stored block, in the map's own coordinates.
struct MapDraft {
  SMap map;
  SquareGrid squares;
};

// A world that is yet to be written: the counterpart of SWorldDb::Load. Its types, monsters and
// loot may refer to the records of another draft, if that world is loaded before this one.
struct WorldDraft {
  // Adds the records of a section. The next one's id is NextRecordId.
  using SectionWriter = std::function<bool(WorldWriter&)>;

  WorldHeader header;
  GameContent content;
  SMapObjectTypeTable objectTypes;
  // Give squares and maps their palettes with index.AddPalette. Write lists all the rest.
  WorldIndex index;
  SPtrArray<MapDraft> maps;
  const SMapObjectType* defaultFloorType = nullptr;  // Null for the type named "base_water".
  PaletteId defaultFloorPalette = 0;
  std::vector<uint8_t> worldPicture;  // Picture data; needed only with a map prefix.
  // Left unset, these write empty sections.
  SectionWriter writeResourceDirectory;
  SectionWriter writeSounds;

  // Fills a fresh writer with all records, whose ids count up from WorldHeader::kRecordId. False
  // when something does not fit the format.
  [[nodiscard]] bool Write(WorldWriter& writer);
  static uint16_t NextRecordId(const WorldWriter& writer);
};
