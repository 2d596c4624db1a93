/*
 * Reads and writes both storeys of a square as a 16-bit mask followed by the groups of fields it
 * announces. MaskOfLayer works out the mask from the fields, and SquareGroups hands it to the
 * stream, which replaces it when reading, so the same calls serve both directions. The order of
 * those calls is the stored format, and it differs between the storeys. A group that the mask
 * lacks leaves its fields untouched, so a square should be empty before it is read.
 */
#include "world/map/square.h"

#include "core/stream/stream.h"
#include "world/database/world_index.h"
#include "world/objects/map_object_type.h"

namespace {

// A record begins with a mask of the groups that follow.
constexpr uint16_t kFloor = 0x0001;
constexpr uint16_t kFloor2 = 0x0002;
constexpr uint16_t kObject = 0x0004;
constexpr uint16_t kWall = 0x0008;
constexpr uint16_t kFirstSide = 0x0010;
constexpr uint16_t kFirstFace = 0x0100;
constexpr uint16_t kFloorPalette = 0x1000;
constexpr uint16_t kFloor2Palette = 0x2000;
constexpr uint16_t kObjectPalette = 0x4000;
constexpr uint16_t kUpperStoreyFollows = 0x8000;  // In the ground storey's mask.
constexpr uint16_t kWallPalette = 0x8000;         // In the upper storey's.

constexpr int kVersionWithOptionalPalettes = 34;
constexpr int kVersionWithObjectExtra = 43;

constexpr int BitIf(bool condition, int bit) { return condition ? bit : 0; }

// Gives the bits that mean the same in both storeys. The wall's palette bit is left to the upper
// storey, since 0x8000 has another meaning in the ground storey. A palette without its type sets
// no bit. A floor with palette 0 and an object with palette 3 give 0x0001 | 0x0004 | 0x4000 =
// 0x4005.
int MaskOfLayer(const SquareLayer& layer) {
  int mask = BitIf(layer.floorType, kFloor | BitIf(layer.floorPalette != 0, kFloorPalette)) |
             BitIf(layer.objectType, kObject | BitIf(layer.objectPalette != 0, kObjectPalette)) |
             BitIf(layer.wallType, kWall);
  for (int side = 0; side < kSideCount; ++side) {
    // Sides take bits 4 to 7 and faces bits 8 to 11: side 2 is 0x0040 and its face 0x0400.
    mask |= BitIf(layer.sideType[side], kFirstSide << side) |
            BitIf(layer.side2Type[side], kFirstFace << side);
  }
  return mask;
}

// Reads or writes the groups of one record, as its mask announces them.
class SquareGroups {
 public:
  SquareGroups(SStream& stream, int version, const WorldIndex& index, int maskToWrite)
      : stream_(stream), index_(index), version_(version), mask_(maskToWrite) {
    // When reading, this replaces the mask made from the square's old fields, so all later tests
    // go by the record.
    stream_.Value16(mask_);
  }

  bool Has(int bit) const { return (mask_ & bit) != 0; }

  // For groups without a palette bit: the palette always follows the type, even when it is 0.
  void Pair(const SMapObjectType*& type, PaletteId& palette) {
    index_.Reference(stream_, type);
    index_.Reference(stream_, palette);
  }

  // False when the group is absent.
  bool Group(int bit, int paletteBit, const SMapObjectType*& type, PaletteId& palette) {
    if (!Has(bit)) return false;
    index_.Reference(stream_, type);
    // Before version 34 the palette always follows. Since then it does so only if its bit is set,
    // and otherwise the field keeps its value.
    if (Has(paletteBit) || version_ < kVersionWithOptionalPalettes) {
      index_.Reference(stream_, palette);
    }
    return true;
  }

  bool Floor(SquareLayer& layer) {
    return Group(kFloor, kFloorPalette, layer.floorType, layer.floorPalette);
  }

  bool Object(SquareLayer& layer) {
    if (!Group(kObject, kObjectPalette, layer.objectType, layer.objectPalette)) return false;
    // The instance id belongs to the group and is stored even when it is 0.
    stream_.Value8(layer.objectObjectId);
    return true;
  }

  void Side(SquareLayer& layer, int side) {
    if (!Has(kFirstSide << side)) return;
    Pair(layer.sideType[side], layer.sidePalette[side]);
    stream_.Value8(layer.sideObjectId[side]);
  }

  void Face(SquareLayer& layer, int side) {
    if (Has(kFirstFace << side)) Pair(layer.side2Type[side], layer.side2Palette[side]);
  }

 private:
  SStream& stream_;
  const WorldIndex& index_;
  int version_;
  int mask_;
};

}  // namespace

void SMapSquare2::MarkTypesUsed(SSoundTable& sounds) const {
  ForEachType([&](const SMapObjectType& type) { type.MarkUsed(sounds); });
}

void SMapSquare2::Serialize(SStream& stream, int version, const WorldIndex& index) {
  SquareGroups groups(stream, version, index,
                      MaskOfLayer(*this) | BitIf(wallType && wallPalette != 0, kWallPalette));
  groups.Floor(*this);
  groups.Object(*this);
  if (groups.Has(kWall)) {
    index.Reference(stream, wallType);
    // Here the wall's palette has a bit of its own, while the ground storey uses Pair and always
    // stores it.
    if (groups.Has(kWallPalette)) index.Reference(stream, wallPalette);
  }
  // Each side is followed at once by its face, whereas the ground storey stores all four sides
  // before the first face. The two loops cannot be merged into one helper without changing the
  // format.
  for (int side = 0; side < kSideCount; ++side) {
    groups.Side(*this, side);
    groups.Face(*this, side);
  }
  // The single bytes for ids can leave the record at an odd length, so it is padded to an even
  // one.
  stream.Align(sizeof(uint16_t));
}

void SMapSquare::MarkTypesUsed(SSoundTable& sounds) const {
  ForEachType([&](const SMapObjectType& type) { type.MarkUsed(sounds); });
}

void SMapSquare::Serialize(SStream& stream, int version, const WorldIndex& index,
                           bool& hasUpperStorey) {
  SquareGroups groups(stream, version, index,
                      MaskOfLayer(*this) |
                          BitIf(floor2Type, kFloor2 | BitIf(floor2Palette != 0, kFloor2Palette)) |
                          BitIf(hasUpperStorey, kUpperStoreyFollows));
  // Works both ways: writing returns the caller's own value, reading returns the mask's. If it is
  // true, the caller has to go on with the upper storey's record.
  hasUpperStorey = groups.Has(kUpperStoreyFollows);
  // The edge type is stored only with its floor, so an edge without a floor is lost in writing.
  if (groups.Floor(*this)) index.Reference(stream, floorEdgeType);
  if (groups.Group(kFloor2, kFloor2Palette, floor2Type, floor2Palette)) {
    index.Reference(stream, floor2EdgeType);
  }
  // Object has to stand first, because it does the reading. With the version tested first, an old
  // record's object would be left unread and everything after it would be misread.
  if (groups.Object(*this) && version >= kVersionWithObjectExtra) stream.Value8s(objectExtra);
  if (groups.Has(kWall)) groups.Pair(wallType, wallPalette);
  for (int side = 0; side < kSideCount; ++side) groups.Side(*this, side);
  for (int side = 0; side < kSideCount; ++side) groups.Face(*this, side);
  stream.Align(sizeof(uint16_t));
}
