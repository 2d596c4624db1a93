/*
 * Passes a map's header through a stream in one fixed order of fields, and leaves the ground and
 * ceiling at their present values for versions below 13.
 */
#include "world/map/map_header.h"

#include "core/stream/stream.h"
#include "world/database/world_index.h"

namespace {

constexpr uint8_t kMapTag = 71;
constexpr int kVersionWithGround = 13;

}  // namespace

void MapHeader::SerializeHeader(SStream& stream, int version, const WorldIndex& index) {
  stream.Tag(kMapTag);
  stream.String(title);
  stream.Name(name);
  stream.Value16(flags);
  stream.Value16(storedSkyType);
  stream.Value8(storedViewRange);
  for (uint8_t* field : {&storedX, &storedY, &storedW, &storedH}) stream.Value8(*field);
  // Needs the flags from above, since GetSize depends on them. In a section of 21 squares, storedX
  // 15 with storedW 6 passes and with 7 fails.
  stream.Require(storedX + storedW <= GetSize() && storedY + storedH <= GetSize());
  if (version < kVersionWithGround) return;
  index.Reference(stream, mapFloorType);
  index.Reference(stream, mapFloorPalette);
  index.Reference(stream, ceilingType);
  index.Reference(stream, ceilingPalette);
}
