#pragma once

#include <cstdint>
#include <string>

#include "data/tables/world_format.h"

class SStream;

// The record that opens a world database. All its other records follow it, with rising ids.
struct WorldHeader {
  static constexpr uint16_t kRecordId = 3999;

  uint8_t version = kWorldVersion;
  std::string title;
  std::string name;  // "base": the names of its records begin with it.
  // The surface: so many sections across and down, named by this prefix and their place. Without a
  // prefix the world has neither surface nor picture.
  uint16_t gridWidth = 0;
  uint16_t gridHeight = 0;
  std::string mapPrefix;

  // Stored, but no rule reads them.
  int32_t headerValue = 0;
  uint8_t headerByte1 = 1;
  uint8_t headerByte2 = 2;
  std::string text3;

  // "base_".
  std::string GetKeyPrefix() const { return name + '_'; }
  // The name of the surface section in that column and row, both counted from 1.
  std::string GetSectionName(int column, int row) const;

  void SerializeHeader(SStream& stream);
};
