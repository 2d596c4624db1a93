/*
 * Translates between the numbers stored in a world and the types and palettes in memory. Each name
 * list runs parallel to a list of entries, so one position serves both. For reading,
 * SerializeNames fills the names and Resolve then rebuilds the entries; for writing, the Add
 * methods fill both lists before any name or reference is written. Item types have names alone.
 */
#include "world/database/world_index.h"

#include <algorithm>

#include "core/resources/resource_dir.h"
#include "core/stream/stream.h"
#include "data/monsters/monster_type_table.h"
#include "world/objects/map_object_type_table.h"

namespace {

// The size of the list for what it lacks.
template <class Entry, class Wanted>
size_t PositionOf(const std::vector<Entry>& list, const Wanted& wanted) {
  return static_cast<size_t>(std::find(list.begin(), list.end(), wanted) - list.begin());
}

// Entries are compared, not names: two different types that share a name get a number each.
template <class Entry>
void AddOnce(std::vector<Entry>& entries, Entry entry, std::vector<std::string>& names,
             std::string_view name) {
  if (PositionOf(entries, entry) < entries.size()) return;
  entries.push_back(entry);
  names.emplace_back(name);
}

template <class Entry, class Find>
void LookUp(const std::vector<std::string>& names, std::vector<Entry>& entries, Find find) {
  entries.clear();
  for (const std::string& name : names) entries.push_back(find(name));
}

// The number is the position in the list. With three entries, the last is written as 2, and a
// stored 3 reads as an empty entry.
template <class Entry>
void SerializeNumber(SStream& stream, const std::vector<Entry>& entries, Entry& entry) {
  if (stream.IsWriting()) {
    const size_t number = PositionOf(entries, entry);
    stream.Require(number < entries.size());
    stream.Count16(number);
  } else {
    const size_t number = stream.Count16(0);
    entry = number < entries.size() ? entries[number] : Entry{};
  }
}

}  // namespace

std::vector<std::string>& WorldIndex::NamesOf(IndexTable table) {
  if (table == IndexTable::ObjectTypes) return objectTypeNames_;
  if (table == IndexTable::ItemTypes) return itemTypeNames_;
  return table == IndexTable::MonsterTypes ? monsterTypeNames_ : paletteNames_;
}

void WorldIndex::SerializeNames(SStream& stream, IndexTable table) {
  std::vector<std::string>& names = NamesOf(table);
  stream.Tag(table);
  // The entry for none is not stored. It is taken out for the transfer and put back after, so that
  // the first stored name has number 1 again.
  names.erase(names.begin());
  stream.Strings(names);
  names.emplace(names.begin());
}

void WorldIndex::Resolve(const SMapObjectTypeTable& objectTypes,
                         const SMonsterTypeTable& monsterTypes, const SResourceDir& resources) {
  using Name = std::string_view;
  // Every name yields an entry, even if it is not found; skipping one would shift all the numbers
  // after it.
  LookUp(objectTypeNames_, objectTypes_, [&](Name name) { return objectTypes.FindByName(name); });
  LookUp(monsterTypeNames_, monsterTypes_,
         [&](Name name) { return monsterTypes.FindMonsterType(name); });
  LookUp(paletteNames_, palettes_, [&](Name name) { return resources.FindPaletteIndex(name); });
}

void WorldIndex::Add(const SMapObjectType& type) {
  AddOnce(objectTypes_, &type, objectTypeNames_, type.name);
}

void WorldIndex::Add(const SMonsterType& type) {
  AddOnce(monsterTypes_, &type, monsterTypeNames_, type.name);
}

void WorldIndex::AddItemType(std::string_view name) {
  if (PositionOf(itemTypeNames_, name) == itemTypeNames_.size()) itemTypeNames_.emplace_back(name);
}

PaletteId WorldIndex::AddPalette(std::string_view name) {
  // While writing, a palette's id is its own position. The first name added gets 1, the next 2,
  // and adding the first again answers 1. This holds only as long as Resolve has not replaced the
  // ids.
  const auto id = static_cast<PaletteId>(PositionOf(paletteNames_, name));
  AddOnce(palettes_, id, paletteNames_, name);
  return id;
}

void WorldIndex::Reference(SStream& stream, const SMapObjectType*& type) const {
  SerializeNumber(stream, objectTypes_, type);
}

void WorldIndex::Reference(SStream& stream, const SMonsterType*& type) const {
  SerializeNumber(stream, monsterTypes_, type);
}

void WorldIndex::Reference(SStream& stream, PaletteId& palette) const {
  SerializeNumber(stream, palettes_, palette);
}
