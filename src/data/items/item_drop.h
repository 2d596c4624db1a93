#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/world_reader.h"

// One line of a loot list: what a chest or a monster may hold.
struct SItemDrop {
  std::string typeName;  // Empty for a random type of randomClass.
  uint8_t tries = 1;     // How often the chance is rolled.
  uint8_t randomClass = 1;
  uint8_t chance = 100;     // In percent.
  uint8_t condition = 100;  // In percent.

  bool operator==(const SItemDrop&) const = default;

  // Writing a name that the index lacks fails the stream. Reading a number that it lacks gives an
  // entry without tries, which makes nothing.
  void Serialize(SStream& stream, int version, ItemTypeIndex itemTypes);
};

// A count and the entries.
void SerializeDrops(SStream& stream, int version, ItemTypeIndex itemTypes,
                    std::vector<SItemDrop>& drops);
