/*
 * Manages what stands on a map: objects, monsters and containers, tied to each other by small ids
 * instead of pointers. Id 0 means none throughout, so lookups answer null for it and creation
 * fails when no other id is free. A monster's effects and goods are kept apart from it under such
 * ids, so removing a monster for good has to clear them as well.
 */
#include "world/map/map.h"

#include <algorithm>
#include <utility>

#include "data/monsters/monster_type.h"
#include "world/map/map_ids.h"

namespace {

template <class Record>
Record* FindById(const SPtrArray<Record>& list, int id) {
  if (id == 0) return nullptr;
  return list.FindIf([id](const Record& record) { return record.id == id; });
}

// The counter stops at the last id; from then on the gaps are filled.
template <class Record>
uint8_t NewId(uint8_t& counter, const SPtrArray<Record>& list) {
  // A counter at 7 gives 7 and moves to 8 without looking at the list. Freed ids are therefore not
  // reused until the counter has reached the last one.
  if (counter != kLastMapId) return counter++;
  for (int id = 1; id <= kLastMapId; ++id) {
    if (FindById(list, id) == nullptr) return static_cast<uint8_t>(id);
  }
  return 0;
}

}  // namespace

// The fog and the explored squares depend on the header, which the base class has copied by then.
SMap::SMap(const MapHeader& header) : MapHeader(header) {
  ResetFog();
  explored.InitExplored(GetSize());
}

void SMap::ResetFog() {
  skyType = storedSkyType;
  viewRange = storedViewRange;
}

SResourceEx& SMap::AddObject(SResourceEx instance) { return objects_.Insert(std::move(instance)); }

SResourceEx* SMap::FindObjectById(int id) {
  if (id == 0) return nullptr;
  for (SResourceEx& instance : objects_) {
    if (instance.id == id) return &instance;
  }
  return nullptr;
}

SResourceEx* SMap::FindObjectByName(std::string_view objectName) {
  return objects_.FindByName(objectName);
}

void SMap::ClearObjectMarks() {
  for (SResourceEx& instance : objects_) instance.Clear(InstanceFlag::DayMark);
}

SMonster* SMap::FindMonsterById(int id) const { return FindById(monsters_, id); }

SMonster* SMap::FindMonsterOfObject(const SResourceEx& instance) const {
  // Without this, an object without an id would match any monster whose objectId is 0.
  if (instance.id == 0) return nullptr;
  return monsters_.FindIf([&](const SMonster& monster) { return monster.objectId == instance.id; });
}

uint8_t SMap::NewMonsterId() { return NewId(nextMonsterId_, monsters_); }

SMonster& SMap::AddMonster(std::unique_ptr<SMonster> monster) {
  return monsters_.Add(std::move(monster));
}

// Answers null if the map has no monster id left. The position must fit in 8 bits. A person also
// gets a container for goods, but is created even when no container can be had.
SMonster* SMap::CreateMonster(const SMonsterType& type, Point at) {
  const uint8_t id = NewMonsterId();
  if (id == 0) return nullptr;
  SMonster& monster = AddMonster(std::make_unique<SMonster>(SMonster{
      .type = &type, .id = id, .x = static_cast<uint8_t>(at.x), .y = static_cast<uint8_t>(at.y)}));
  monster.SetFullHp();
  monster.Set(MonsterState::Provoked);
  if (type.IsPerson()) {
    if (const SItemContainer* goods = AddContainer()) monster.containerId = goods->id;
  }
  return &monster;
}

SMonster* SMap::SummonMonster(const SMonsterType& type, Point at) {
  SMonster* monster = CreateMonster(type, at);
  if (monster != nullptr) monster->Set(MonsterState::Summoned);
  return monster;
}

// Hands the monster over to the caller and leaves its effects and container on the map, unlike
// RemoveEntry.
std::unique_ptr<SMonster> SMap::RemoveMonster(const SMonster& monster) {
  return monsters_.Remove(&monster);
}

void SMap::RemoveEntry(uint8_t id) {
  // The local pointer keeps the monster alive until its container has been deleted through it.
  const std::unique_ptr<SMonster> monster = monsters_.Remove(FindMonsterById(id));
  if (!monster) return;
  // Effects are found by id, so any left here would pass to a later monster that gets the same
  // one.
  effects.DeleteEffectSet(id);
  DeleteContainer(monster->containerId);
}

void SMap::DeleteAllMonsters() {
  for (const SMonster& monster : monsters_) effects.DeleteEffectSet(monster.id);
  monsters_.FreeElements();
}

SItemContainer* SMap::FindContainerById(int id) const { return FindById(containers_, id); }

uint8_t SMap::NewContainerId() { return NewId(nextContainerId_, containers_); }

SItemContainer* SMap::AddContainer(uint16_t pileNumber) {
  const uint8_t id = NewContainerId();
  if (id == 0) return nullptr;
  SItemContainer& container = containers_.Add(std::make_unique<SItemContainer>());
  container.id = id;
  container.objectId = pileNumber;
  // A new container starts without a square; the caller places it if need be.
  container.x = container.y = SItemContainer::kNoSquare;
  return &container;
}

void SMap::DeleteContainer(uint8_t id) { containers_.Remove(FindContainerById(id)); }

// Needed once records with ids of their own have been added, since AddMonster leaves the counter
// alone and NewId could then give out an id in use. The counters never go down here.
void SMap::RaiseIdCounters() {
  nextMonsterId_ = std::max(nextMonsterId_, IdAbove(monsters_));
  nextContainerId_ = std::max(nextContainerId_, IdAbove(containers_));
}
