#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/containers/ptr_array.h"
#include "core/geometry/geometry.h"
#include "data/items/item_container.h"
#include "data/tables/record_list.h"
#include "world/map/explored_squares.h"
#include "world/map/map_effects.h"
#include "world/map/map_header.h"
#include "world/map/map_records.h"
#include "world/map/monster.h"
#include "world/map/object_instance.h"

class MapPlacement;
class SItemTypeTable;
class SRandom;
class SaveNames;
class WorldWriter;
struct WorldContext;

// One map of a world. Its squares never change and are read anew at each visit; its object
// instances, monsters and containers do change, and go into the saved game. Each of those has an id
// of 1..255 that is unique on the map, and 0 means none.
class SMap : public MapHeader {
 public:
  // A map that was left alone for longer gets its monsters and containers back.
  static constexpr int32_t kRenewalMinutes = 7 * 24 * 60;

  SMap() = default;
  explicit SMap(const MapHeader& header);

  // The fog of a whole map as it is now; scripts can change it.
  uint16_t skyType = 0;
  uint8_t viewRange = kFullViewRange;
  int32_t lastVisit = 0;  // In game minutes; 0 for never.
  ExploredSquares explored;
  MapEffects effects;

  void ResetFog();

  // Object instances. The look-ups answer null for what is not there.
  SResourceEx& AddObject(SResourceEx instance);
  SResourceEx* FindObjectById(int id);
  SResourceEx* FindObjectByName(std::string_view objectName);
  void ClearObjectMarks();

  // Monsters.
  SPtrArray<SMonster>& Monsters() { return monsters_; }
  const SPtrArray<SMonster>& Monsters() const { return monsters_; }
  SMonster* FindMonsterById(int id) const;
  SMonster* FindMonsterOfObject(const SResourceEx& instance) const;
  // 0 when all are in use.
  [[nodiscard]] uint8_t NewMonsterId();
  SMonster& AddMonster(std::unique_ptr<SMonster> monster);
  // Neither puts it on a square of the window. Null when no id is free.
  SMonster* CreateMonster(const SMonsterType& type, Point at);
  SMonster* SummonMonster(const SMonsterType& type, Point at);
  // Hands the monster over, and leaves its effects and its container where they are.
  std::unique_ptr<SMonster> RemoveMonster(const SMonster& monster);
  // Deletes the monster with its effects and its container.
  void RemoveEntry(uint8_t id);

  // Containers.
  SPtrArray<SItemContainer>& Containers() { return containers_; }
  const SPtrArray<SItemContainer>& Containers() const { return containers_; }
  SItemContainer* FindContainerById(int id) const;
  // An empty one that lies on no square. Null when no id is free.
  SItemContainer* AddContainer(uint16_t pileNumber = 0);
  void DeleteContainer(uint8_t id);

  // A visit. Copies `area` of a surface section into the window from `to` on, and puts the
  // containers and the monsters (but not the people) of that area on their squares.
  void LoadState(Rect area, Point to, SquareGrid& window, WorldContext& world);
  // The same for a whole map, people included.
  void LoadWholeState(SquareGrid& window, WorldContext& world);
  void PlacePeople(Rect area, MapPlacement& placement);
  // What a first visit at `minutes` leaves in the map's record at every draw: the time of the
  // visit, and each container that it fills marked as filled, with what its drops are sure to
  // give. `withPeople` for a surface map, whose visit fills the people's goods with their loot.
  // Nothing is put on a square, and `random` gives only what the items draw for themselves.
  void BeginCertainVisit(int32_t minutes, bool withPeople, const SItemTypeTable& itemTypes,
                         SRandom& random);

  // The saved game's record of this map.
  void SaveState(SStream& stream, SaveNames& names);
  void LoadSavedState(SStream& stream, int version, SaveNames& names);

  // Reads the map's contents, and keeps `records` for its visits. False when one is damaged.
  [[nodiscard]] bool LoadResources(const MapRecords& records);
  // Adds the map's MapRecords::kCount records to a world that is being written.
  [[nodiscard]] bool WriteResources(WorldWriter& world, const WorldIndex& index,
                                    const SquareGrid& squares);

 private:
  [[nodiscard]] uint8_t NewContainerId();
  void RaiseIdCounters();
  void DeleteAllMonsters();

  void SerializeObjects(SStream& stream, int version);
  void SerializeMonsters(SStream& stream, int version, const WorldIndex& index);
  // Reading adds to the containers that are there.
  void SerializeContainers(SStream& stream, int version, const WorldIndex& index);
  // Brings the world's monsters and containers back, but for the kept containers.
  bool LoadContents();

  void BeginVisit(int32_t minutes);
  bool IsPresent(const SMonster& monster);
  void PlaceContainers(Rect area, WorldContext& world);

  void SaveContents(SStream& stream, SaveNames& names);
  void LoadSavedObjects(SStream& stream);
  void LoadSavedMonsters(SStream& stream, SaveNames& names);
  void LoadSavedContainers(SStream& stream, SaveNames& names);
  std::vector<uint8_t> SnapshotContents();

  MapRecords records_;
  RecordList<SResourceEx> objects_;
  SPtrArray<SMonster> monsters_;
  SPtrArray<SItemContainer> containers_;
  uint8_t nextMonsterId_ = 1;
  uint8_t nextContainerId_ = 1;
  // The contents as the world has them, to tell whether a script has changed an unvisited map.
  std::vector<uint8_t> untouchedContents_;
};
