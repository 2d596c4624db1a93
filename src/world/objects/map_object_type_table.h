#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/tables/record_list.h"
#include "world/objects/map_object_type.h"

class WorldReader;
class WorldWriter;

// The map-object types of all loaded worlds, in the order of their names' hashes.
class SMapObjectTypeTable {
 public:
  // An object of the kind's class, with the kind's usual placement bits and triggers. Null for a
  // number that is no kind.
  static std::unique_ptr<SMapObjectType> CreateType(ObjectKind kind);

  // The type must have its name by now.
  SMapObjectType& Add(std::unique_ptr<SMapObjectType> type);
  void Reset();
  [[nodiscard]] bool LoadFromWorld(WorldReader& world);
  [[nodiscard]] bool WriteToWorld(WorldWriter& world);

  int Count() const { return types_.GetCount(); }
  const SMapObjectType* GetAt(int index) const { return types_.GetAt(index); }
  const SMapObjectType* FindByName(std::string_view name) const { return types_.FindByName(name); }
  const SMapObjectType* FindFirstOfKind1() const;
  auto begin() const { return types_.begin(); }
  auto end() const { return types_.end(); }

  // Once all worlds are loaded. It also gives the directory the anchor rows of their pictures.
  void ResolvePictures(SResourceDir& resources);
  // The type whose pictures are the keyhole, the handle and the turned handle of every door.
  const SMapObjectType* GetDoorFittings() const { return doorFittings_; }

  // On entering a map: ClearUsedMarks, MarkUsed for what its squares hold, then the other two in
  // this order. Afterwards everything that a used type or a type linked to it names is resident.
  void ClearUsedMarks(SSoundTable& sounds);
  void UnlockUnusedPictures(SResourceDir& resources);
  void LockUsedPictures(SResourceDir& resources);

 private:
  void Serialize(SStream& stream, int version);
  void ReadType(SStream& stream, int version);
  std::vector<const SMapObjectType*> CollectNeeded() const;

  RecordList<SMapObjectType> types_;
  const SMapObjectType* doorFittings_ = nullptr;
};
