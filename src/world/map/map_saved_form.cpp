// The part of SMap that writes and reads its record of a saved game.

#include <utility>

#include "core/stream/stream.h"
#include "data/save_names.h"
#include "world/map/map.h"

namespace {

constexpr uint8_t kSavedMapTag = 2;
// Announces the contents of a map that was never entered, but changed by a script.
constexpr uint8_t kChangedUnvisitedTag = 3;

constexpr int kVersionWithEffects = 92;
constexpr int kVersionWithIdCounters = 93;

// Each entry starts with its id, and `readEntry` must consume all the rest, or the next id is read
// from the wrong place.
template <class ReadEntry>
void ReadEntries(SStream& stream, ReadEntry readEntry) {
  const size_t count = stream.Count16(0);
  for (size_t i = 0; i < count && stream.Ok(); ++i) {
    uint8_t id = 0;
    stream.Value8(id);
    readEntry(id);
  }
}

}  // namespace

void SMap::SaveState(SStream& stream, SaveNames& names) {
  stream.Tag(kSavedMapTag);
  stream.Value32s(lastVisit);
  stream.Value8(nextMonsterId_);
  stream.Value8(nextContainerId_);
  stream.Count16(objects_.GetCount());
  for (SResourceEx& instance : objects_) {
    stream.Value8(instance.id);
    instance.SerializeSaved(stream);
  }
  explored.Serialize(stream, lastVisit != 0 ? explored.ExploredState() : Exploration::None);
  // An unvisited map whose contents still equal the world's ends its record here, and loading then
  // leaves its contents alone.
  if (lastVisit == 0) {
    if (SnapshotContents() == untouchedContents_) return;
    stream.Tag(kChangedUnvisitedTag);
  }
  SaveContents(stream, names);
}

void SMap::SaveContents(SStream& stream, SaveNames& names) {
  stream.Count16(monsters_.GetCount());
  for (SMonster& monster : monsters_) {
    uint16_t typeId = names.IdOf(monster.type);
    stream.Value8(monster.id);
    stream.Value16(typeId);
    monster.SerializeSaved(stream);
  }
  stream.Count16(containers_.GetCount());
  for (SItemContainer& container : containers_) container.Write(stream, names);
  effects.Serialize(stream);
}

// Uses a SaveNames of its own, so that the bytes do not depend on names that a saved game has
// already gathered.
std::vector<uint8_t> SMap::SnapshotContents() {
  SStream stream = SStream::OpenWrite();
  SaveNames names;
  SaveContents(stream, names);
  return {stream.GetBuffer().begin(), stream.GetBuffer().end()};
}

void SMap::LoadSavedState(SStream& stream, int version, SaveNames& names) {
  stream.Tag(kSavedMapTag);
  stream.Value32s(lastVisit);
  if (version >= kVersionWithIdCounters) {
    stream.Value8(nextMonsterId_);
    stream.Value8(nextContainerId_);
  }
  LoadSavedObjects(stream);
  explored.Serialize(stream, Exploration::None);
  // A visited map's contents follow without a tag, so the tag is looked for only when lastVisit is
  // 0.
  if (lastVisit != 0 || stream.Tag(kChangedUnvisitedTag)) {
    LoadSavedMonsters(stream, names);
    LoadSavedContainers(stream, names);
    if (version >= kVersionWithEffects) effects.Serialize(stream);
  }
  // Comes last, when the monsters and containers that were loaded are in their lists.
  RaiseIdCounters();
}

void SMap::LoadSavedObjects(SStream& stream) {
  ReadEntries(stream, [&](uint8_t id) {
    // An entry for an instance that the map does not have is read into this and forgotten, which
    // keeps the stream in step.
    SResourceEx unknown;
    SResourceEx* instance = FindObjectById(id);
    (instance != nullptr ? *instance : unknown).SerializeSaved(stream);
  });
}

void SMap::LoadSavedMonsters(SStream& stream, SaveNames& names) {
  DeleteAllMonsters();
  ReadEntries(stream, [&](uint8_t id) {
    uint16_t typeId = 0;
    stream.Value16(typeId);
    SMonster monster{.type = names.MonsterTypeFromId(typeId), .id = id};
    monster.SerializeSaved(stream);
    // Only after the whole entry is read may a monster of unknown type be dropped.
    if (monster.type == nullptr) return;
    // If an id occurs twice, the later monster takes the place of the earlier one, so ids stay
    // unique.
    monsters_.Remove(FindMonsterById(id));
    AddMonster(std::make_unique<SMonster>(monster));
  });
}

void SMap::LoadSavedContainers(SStream& stream, SaveNames& names) {
  // The world's containers are set aside for their drops, and the list starts empty. One that the
  // saved game does not mention is therefore gone afterwards.
  SPtrArray<SItemContainer> fromWorld = std::exchange(containers_, {});
  ReadEntries(stream, [&](uint8_t id) {
    SItemContainer* container = FindContainerById(id);
    // A repeated id is read into the container that already has it, so no second one arises.
    if (container == nullptr) container = &containers_.Add(std::make_unique<SItemContainer>());
    container->id = id;
    container->ReadContents(stream, names);
  });
  // A saved game has no drop entries, and a map that was never entered has yet to roll them.
  for (SItemContainer& stored : fromWorld) {
    // Matches by id. A container whose kDropsMade is clear gets the world's drops back, so that
    // they can still be rolled; one that has the flag set gets none, or it could be filled again.
    SItemContainer* container = FindContainerById(stored.id);
    if (container != nullptr && (container->flags & SItemContainer::kDropsMade) == 0) {
      container->drops = std::move(stored.drops);
    }
  }
}
