#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/storage/record.h"
#include "platform/storage/files.h"
#include "platform/storage/pdb_file.h"

class Storage;

// Where an open SDatabase gets its records from.
class RecordSource {
 public:
  explicit RecordSource(PdbHeader header) : header_(std::move(header)) {}
  RecordSource(const RecordSource&) = delete;
  RecordSource& operator=(const RecordSource&) = delete;
  virtual ~RecordSource() = default;

  const PdbHeader& Header() const { return header_; }
  // Nothing for an id that the database lacks; of the records that share an id, the first.
  virtual std::optional<SRecord> GetRecord(uint16_t id) = 0;

  // Every record by its place, whatever its id: one that GetRecord cannot reach too.
  virtual uint16_t RecordCount() const = 0;
  virtual uint32_t RecordIdAt(uint16_t index) const = 0;
  virtual std::optional<SRecord> RecordAt(uint16_t index) = 0;

 private:
  PdbHeader header_;
};

// Null when there is no sound database of that name and creator.
std::unique_ptr<RecordSource> OpenInRam(Storage& storage, std::string_view name, FourCc creator);
std::unique_ptr<RecordSource> OpenOnCard(Storage& storage, std::string_view name, FourCc creator);
// Whether some card has a file for a database of that name, be it sound or damaged.
bool ExistsOnCard(Storage& storage, std::string_view name);
// What stands in the place of such a file on the first card that has something there.
FileStanding WhatStandsOnCard(Storage& storage, std::string_view name);
