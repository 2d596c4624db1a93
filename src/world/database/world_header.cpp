/*
 * Lays out the header record field by field, where the order of the calls is the stored format.
 */
#include "world/database/world_header.h"

#include <array>

#include "core/stream/stream.h"
#include "core/text/format.h"

namespace {

constexpr std::array<uint8_t, 3> kHeaderTags{158, 73, 17};

}  // namespace

// Both numbers are padded to two digits: prefix "base", column 3 and row 12 give "base0312".
std::string WorldHeader::GetSectionName(int column, int row) const {
  return FormatText("%s%02u%02u", mapPrefix, column, row);
}

void WorldHeader::SerializeHeader(SStream& stream) {
  stream.Value32s(headerValue);
  for (const uint8_t tag : kHeaderTags) stream.Tag(tag);
  stream.Value8(version);
  stream.Value8(headerByte1);
  stream.Value8(headerByte2);
  stream.String(title);
  stream.String(name);
  stream.String(text3);
  stream.Value16(gridWidth);
  stream.Value16(gridHeight);
  stream.String(mapPrefix);
}
