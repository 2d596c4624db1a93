#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/tables/world_reader.h"
#include "support/test_device.h"
#include "world/database/world_db_set.h"

// The records that a WorldDraft has written, as the database of the base world.
inline PdbFile BaseWorldDatabase(const WorldWriter& writer) {
  std::vector<PdbRecord> records;
  for (const std::vector<uint8_t>& data : writer.Records()) {
    records.push_back({static_cast<uint32_t>(WorldHeader::kRecordId + records.size()), data});
  }
  return GameDatabase(std::string(kBaseDatabase), std::move(records));
}
