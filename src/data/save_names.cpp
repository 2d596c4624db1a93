/*
 * Turns record pointers into small numbers for a saved game, and back. Asking for an id appends an
 * unseen record to its list, so ids follow the order of first use. Serialize then stores each list
 * as names, and on reading swaps every name for the pointer that the given content has for it.
 */
#include "data/save_names.h"

#include <algorithm>
#include <string>

#include "core/stream/stream.h"
#include "data/content.h"

namespace {

constexpr uint8_t kNameListsTag = 85;

template <class Record>
uint16_t AddOrFind(std::vector<const Record*>& list, const Record* record) {
  if (!record) return 0;
  // A repeated record gets its old id. Since the lists start out holding one null entry, the first
  // record added gets 1 and the next new one 2.
  auto found = std::ranges::find(list, record);
  if (found == list.end()) found = list.insert(list.end(), record);
  return static_cast<uint16_t>(found - list.begin());
}

template <class Record>
const Record* FromId(const std::vector<const Record*>& list, int id) {
  return id >= 0 && id < std::ssize(list) ? list[id] : nullptr;
}

template <class Record>
void SerializeNames(SStream& stream, std::vector<const Record*>& list,
                    const RecordList<Record>& table) {
  stream.List16(list, [&](const Record*& record) {
    std::string name = record ? record->name.GetText() : std::string();
    stream.String(name);
    // A name that is not found still fills its slot, so the ids behind it keep their meaning.
    if (stream.IsReading()) record = table.FindByName(name);
  });
}

}  // namespace

uint16_t SaveNames::IdOf(const SItemType* type) { return AddOrFind(itemTypes_, type); }
uint16_t SaveNames::IdOf(const SMonsterType* type) { return AddOrFind(monsterTypes_, type); }
uint16_t SaveNames::IdOf(const SSpell* spell) { return AddOrFind(spells_, spell); }

const SItemType* SaveNames::ItemTypeFromId(int id) const { return FromId(itemTypes_, id); }
const SMonsterType* SaveNames::MonsterTypeFromId(int id) const { return FromId(monsterTypes_, id); }
const SSpell* SaveNames::SpellFromId(int id) const { return FromId(spells_, id); }

void SaveNames::Serialize(SStream& stream, const GameContent& content) {
  stream.Tag(kNameListsTag);
  SerializeNames(stream, itemTypes_, content.itemTypes.types);
  SerializeNames(stream, monsterTypes_, content.monsterTypes.monsterTypes);
  SerializeNames(stream, spells_, content.spells);
}
