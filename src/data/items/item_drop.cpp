/*
 * Stores loot entries with the type's name replaced by its position in the index, where 0 stands
 * for no name.
 */
#include "data/items/item_drop.h"

#include <algorithm>

#include "core/stream/stream.h"

namespace {

constexpr uint8_t kItemDropTag = 24;
constexpr int kVersionWithCondition = 28;

// 0 for the empty name, and for one that the index lacks.
uint16_t NumberOf(const std::string& typeName, ItemTypeIndex itemTypes) {
  const auto found = std::ranges::find(itemTypes, typeName);
  if (typeName.empty() || found == itemTypes.end()) return 0;
  return static_cast<uint16_t>(found - itemTypes.begin());
}

}  // namespace

void SItemDrop::Serialize(SStream& stream, int version, ItemTypeIndex itemTypes) {
  uint16_t number = NumberOf(typeName, itemTypes);
  // NumberOf gives 0 for an empty name and for a failed search alike; only the first may be
  // written.
  if (stream.IsWriting()) stream.Require(typeName.empty() || number != 0);

  stream.Tag(kItemDropTag);
  stream.Value16(number);
  stream.Value8(tries);
  stream.Value8(randomClass);
  stream.Value8(chance);
  // Older streams lack this byte, and the entry keeps the condition it had, 100 in a fresh one.
  if (version >= kVersionWithCondition) stream.Value8(condition);

  if (stream.IsWriting()) return;
  typeName = number != 0 && number < itemTypes.size() ? itemTypes[number] : "";
  // Without its name the entry would pass for a random one.
  if (number != 0 && typeName.empty()) tries = 0;
}

void SerializeDrops(SStream& stream, int version, ItemTypeIndex itemTypes,
                    std::vector<SItemDrop>& drops) {
  stream.List16(drops, [&](SItemDrop& drop) { drop.Serialize(stream, version, itemTypes); });
}
