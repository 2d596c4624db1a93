// The part of SMap that reads and writes its records of the world database.

#include <algorithm>
#include <functional>
#include <utility>

#include "core/stream/stream.h"
#include "data/tables/content_table.h"
#include "world/database/world_index.h"
#include "world/map/map.h"
#include "world/map/map_ids.h"

namespace {

constexpr uint8_t kObjectsTag = 73;

bool IsKept(const SItemContainer& container) {
  return (container.flags & SItemContainer::kKept) != 0;
}

}  // namespace

void SMap::SerializeObjects(SStream& stream, int version) {
  stream.Tag(kObjectsTag);
  // Play never adds an instance, so nothing needs the counter that is read.
  uint8_t nextObjectId = IdAbove(objects_);
  stream.Value8(nextObjectId);
  SerializeRecords(stream, version, objects_);
}

// One function serves both directions: the stream either writes count and the counter or
// overwrites them with what it reads. Reading needs objects_ to be loaded already, because the
// instances tell which monsters are dead.
void SMap::SerializeMonsters(SStream& stream, int version, const WorldIndex& index) {
  auto count = static_cast<uint32_t>(monsters_.GetCount());
  stream.Value32(count);
  stream.Value8(nextMonsterId_);
  if (stream.IsWriting()) {
    for (SMonster& monster : monsters_) monster.Serialize(stream, version, index);
    return;
  }
  for (uint32_t i = 0; i < count && stream.Ok(); ++i) {
    auto monster = std::make_unique<SMonster>();
    monster->Serialize(stream, version, index);
    // The record is read in full even for a dead monster, to reach the next one. Off is kept in
    // the instance, which a renewal does not read again, so the dead stay dead. A monster without
    // an instance always returns.
    const bool diedForGood = IsOff(FindObjectById(monster->objectId));
    // Ok is tested first because a failed read may leave the type null, and SetFullHp needs it.
    if (stream.Ok() && !diedForGood) AddMonster(std::move(monster)).SetFullHp();
  }
}

void SMap::SerializeContainers(SStream& stream, int version, const WorldIndex& index) {
  const size_t count = stream.Count16(containers_.GetCount());
  uint8_t nextId = nextContainerId_;
  stream.Value8(nextId);
  // Containers kept from before may have ids above the record's counter, so the counter never goes
  // down: with 12 in use and 9 read, it stays 12.
  nextContainerId_ = std::max(nextContainerId_, nextId);
  if (stream.IsWriting()) {
    for (SItemContainer& container : containers_) {
      container.Serialize(stream, version, index.ItemTypes());
    }
    return;
  }
  for (size_t i = 0; i < count && stream.Ok(); ++i) {
    auto container = std::make_unique<SItemContainer>();
    container->Serialize(stream, version, index.ItemTypes());
    // A kept container outlives the clearing in LoadContents, so the record's copy is dropped if
    // that id is still there. On the first load nothing has the id yet and the copy is added.
    if (!IsKept(*container) || FindContainerById(container->id) == nullptr) {
      containers_.Add(std::move(container));
    }
  }
}

// Puts monsters and unkept containers back as the records have them, on the first load and at each
// renewal. A missing record is no failure, only a damaged one is, and the containers are read even
// if the monsters were damaged.
bool SMap::LoadContents() {
  DeleteAllMonsters();
  // The search starts afresh after each removal, so no iterator has to survive a change of the
  // list.
  while (const SItemContainer* unkept = containers_.FindIf(std::not_fn(IsKept))) {
    containers_.Remove(unkept);
  }
  const RecordOutcome monsters = records_.Read(MapRecord::Monsters, [&](SStream& stream) {
    SerializeMonsters(stream, records_.Version(), records_.Index());
  });
  const RecordOutcome containers = records_.Read(MapRecord::Containers, [&](SStream& stream) {
    SerializeContainers(stream, records_.Version(), records_.Index());
  });
  RaiseIdCounters();
  return monsters != RecordOutcome::Damaged && containers != RecordOutcome::Damaged;
}

// The order matters: objects come first because SerializeMonsters looks at them, and the snapshot
// is taken before play can change the contents. The records are kept in records_ so that
// BeginVisit can read the contents again later.
bool SMap::LoadResources(const MapRecords& records) {
  records_ = records;
  const RecordOutcome objects = records_.Read(
      MapRecord::Objects, [&](SStream& stream) { SerializeObjects(stream, records_.Version()); });
  if (objects == RecordOutcome::Damaged || !LoadContents()) return false;
  untouchedContents_ = SnapshotContents();
  return records_.CheckSquares(*this);
}

bool SMap::WriteResources(WorldWriter& world, const WorldIndex& index, const SquareGrid& squares) {
  // The counters are themselves written by SerializeMonsters and SerializeContainers, so they are
  // raised before any record goes out. The chain below stops at the first record that fails.
  RaiseIdCounters();
  const int version = world.Version();
  return MapRecords::WriteSquares(world, *this, index, squares) &&
         world.WriteRecord([&](SStream& stream) { SerializeMonsters(stream, version, index); }) &&
         world.WriteRecord([&](SStream& stream) { SerializeObjects(stream, version); }) &&
         world.WriteRecord([&](SStream& stream) { SerializeContainers(stream, version, index); });
}
