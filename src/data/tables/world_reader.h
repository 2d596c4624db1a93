#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/tables/world_format.h"

class SDatabase;
class SStream;

using RecordBody = std::function<void(SStream&)>;

// Hands the records of a world database to the table loaders, one after the other. No record says
// whose it is, so the order of the loaders is part of the format.
class WorldReader {
 public:
  WorldReader(SDatabase& database, uint16_t firstRecordId, int version)
      : database_(database), recordId_(firstRecordId), version_(version) {}

  int Version() const { return version_; }
  SDatabase& Database() { return database_; }
  // The id of the next record, for loaders that take or skip records themselves.
  uint16_t& RecordId() { return recordId_; }

  // Opens a stream on the next record for `read`. False when the record is missing or the stream
  // has failed afterwards. The record is given back, so nothing may keep pointing into it.
  [[nodiscard]] bool ReadRecord(const RecordBody& read);

 private:
  SDatabase& database_;
  uint16_t recordId_;
  int version_;
};

// The counterpart of WorldReader: collects the records of a world in their order.
class WorldWriter {
 public:
  explicit WorldWriter(int version = kWorldVersion) : version_(version) {}

  int Version() const { return version_; }
  const std::vector<std::vector<uint8_t>>& Records() const { return records_; }

  // Adds the record that `write` fills. False when the stream has failed afterwards.
  [[nodiscard]] bool WriteRecord(const RecordBody& write);

 private:
  int version_;
  std::vector<std::vector<uint8_t>> records_;
};

// A world's item-type index: the script names by which its drop entries number item types.
// Entry 0 stands for "none".
using ItemTypeIndex = std::span<const std::string>;
