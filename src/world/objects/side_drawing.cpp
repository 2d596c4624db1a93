/*
 * Turns a place on a wall or floor into a packed point and writes it, with picture and palette,
 * into the view record of the cell before the wall. The place is first scaled to the room that the
 * picture leaves, then rotated to the wall, then packed. DrawOnFloor and DrawOnWall run this whole
 * path and replace the decoration of the record.
 */
#include "world/objects/side_drawing.h"

#include "core/resources/resource_dir.h"
#include "world/world_context.h"

namespace {

constexpr int kPixelsPerSquare = 240;
// A picture this wide is the whole wall, and has no place on it.
constexpr int kWallWidth = 336;
constexpr int kFieldBits = 5;
constexpr int kMiddle = kPlacementUnits / 2;
// The first unit of each field: against the wall, or on the floor.
constexpr int kEdge = 1;

// Five bits each for x and y, with z above them: {16, 1} at z 1 gives 16 + 32 + 1024 = 1072.
PackedPoint Pack(Point point, int z) {
  return static_cast<PackedPoint>(point.x | point.y << kFieldBits | z << 2 * kFieldBits);
}

int ToUnits(int pixels) { return kPlacementUnits * pixels / kPixelsPerSquare; }

// Scales a place down to the room that a picture of so many units leaves.
int Squeeze(int place, int units) { return place * (kPlacementUnits - units) >> kFieldBits; }

// Gives the middle of the picture. With a width of 120, or 16 units, places 0, 16 and 32 become 8,
// 16 and 24.
int KeepInside(int place, int width) { return ToUnits(width) / 2 + Squeeze(place, ToUnits(width)); }

}  // namespace

Point RotateByDirection(int direction, Point point) {
  switch (direction) {
    case 1: return {kPlacementUnits - point.y, point.x};
    case 2: return {kPlacementUnits - point.x, kPlacementUnits - point.y};
    case 3: return {point.y, kPlacementUnits - point.x};
    default: return point;
  }
}

PackedPoint SpritePoint(int direction, Size picture, bool keepY, Point point) {
  if (picture.width >= kWallWidth) return Pack({kEdge, kEdge}, kEdge);
  point.x = KeepInside(point.x, picture.width);
  if (!keepY) point.y = KeepInside(point.y, picture.width);
  return Pack(RotateByDirection(direction, point), kEdge);
}

PackedPoint SpritePoint3(int direction, Size picture, int x, int z) {
  if (picture.width >= kWallWidth) x = kMiddle;
  // The middle skips the scaling because rounding would shift it: a width of 100 is 13 units, and
  // 16 would become 6 + 9 = 15.
  if (x != kMiddle) x = KeepInside(x, picture.width);
  if (z != kEdge && picture.height < kPixelsPerSquare) {
    z = Squeeze(z, ToUnits(picture.height)) + kEdge;
  }
  return Pack(RotateByDirection(direction, {x, kEdge}), z);
}

// The cell lies in front of the wall, so the wall is on its opposite side.
ViewSide& SideRecord(const SideView& view) { return view.cell.sides[OppositeSide(view.side)]; }

uint16_t SidePicture(const SideView& view, int slot) {
  return PictureOf(view.square.sideType[view.side], slot);
}

void SetSymbol(const SideView& view, MapSymbol firstOfFour) {
  // Relies on the four symbols of a kind having consecutive values in the order of the sides.
  SideRecord(view).mapPicture =
      static_cast<uint16_t>(static_cast<int>(firstOfFour) + OppositeSide(view.side));
}

PackedPoint FloorPoint(const SideView& view, const SMapObjectType& type, uint16_t picture,
                       bool keepY) {
  return SpritePoint(OppositeSide(view.side), view.world.resources.GetEntrySize(picture), keepY,
                     {type.x2, type.y2});
}

void DrawOnFloor(const SideView& view, const SMapObjectType& type, uint16_t picture,
                 uint16_t secondPicture) {
  // A flat decoration keeps its y as given; otherwise y is scaled like x.
  const bool flat = secondPicture != 0;
  SideRecord(view).decoration = {FloorPoint(view, type, picture, flat), picture,
                                 view.square.sidePalette[view.side], flat};
}

void DrawOnWall(const SideView& view, Point place, uint16_t picture, uint16_t secondPicture) {
  const Size size = view.world.resources.GetEntrySize(picture);
  SideRecord(view).decoration = {SpritePoint3(OppositeSide(view.side), size, place.x, place.y),
                                 picture, view.square.sidePalette[view.side], secondPicture != 0};
}
