/*
 * Works out the parts of a square's look that depend on its neighbours: the floor layers with
 * their blended edges, the automap symbol, and the rim around a roof. Both public functions ask
 * MaskAround which of the eight neighbours carry the same floor or roof, then turn that mask into
 * an edge picture or a rim model. Floors are stacked through FloorStack, ground first, so the
 * symbol left in the cell is that of the topmost floor.
 */
#include "game/window/floors_and_roofs.h"

#include "game/window/neighbour_mask.h"
#include "game/window/square_window.h"
#include "game/window/terrain.h"
#include "graphics/view/view_records.h"
#include "world/objects/map_object_type.h"
#include "world/objects/map_symbol.h"

namespace {

// One of the two floors that a square may lay over its ground.
struct Floor {
  FloorPair look;
  const SMapObjectType* edgeType = nullptr;

  // The edge type takes part too, so two floors that look alike but have different edges are not
  // equal.
  bool operator==(const Floor&) const = default;
};

Floor FirstFloor(const SMapSquare& square) {
  return {{square.floorType, square.floorPalette}, square.floorEdgeType};
}

Floor SecondFloor(const SMapSquare& square) {
  return {{square.floor2Type, square.floor2Palette}, square.floor2EdgeType};
}

// A neighbour joins if the floor is either of its own two or has the look of its ground, whatever
// the edge type. A neighbour outside the window does not join, so the floor gets an edge there.
NeighbourMask FloorBlendMask(const SquareWindow& window, Point at, const Floor& floor) {
  return MaskAround(at, [&](Point next) {
    const SMapSquare* square = window.GetSquare(next);
    return square != nullptr && (FirstFloor(*square) == floor || SecondFloor(*square) == floor ||
                                 window.GetGround(next) == floor.look);
  });
}

ViewFloorLayer LayerOf(const FloorPair& look, uint16_t mask = 0) {
  return {PictureOf(look.type, 0), look.palette, mask};
}

uint16_t SymbolOf(const FloorPair& look, MapSymbol whenDry) {
  const bool isWater = IsKind(look.type, ObjectKind::AnimatedFloor);
  return static_cast<uint16_t>(isWater ? MapSymbol::Water : whenDry);
}

// Lays floors into a cell from the bottom up.
class FloorStack {
 public:
  FloorStack(const SquareWindow& window, Point at, SViewCell& cell)
      : window_(window), at_(at), cell_(cell) {}

  // Replaces the whole stack and not just its bottom layer, so Lay can also use it to start
  // afresh.
  void StartWith(const FloorPair& look, MapSymbol symbol) {
    cell_.floor = {{LayerOf(look)}};
    cell_.groundMapPicture = SymbolOf(look, symbol);
    count_ = 1;
  }

  // A floor that goes on all round hides those below it.
  void Lay(const Floor& floor, MapSymbol symbol) {
    if (floor.look.type == nullptr) return;
    // With no joining neighbour the mask is 0 and the edge tile 0; with all eight the floor has no
    // edge to draw and becomes the new bottom layer.
    const NeighbourMask mask = FloorBlendMask(window_, at_, floor);
    if (mask == kAllNeighbours) return StartWith(floor.look, symbol);
    cell_.floor.layers[count_++] = LayerOf(floor.look, PictureOf(floor.edgeType, EdgeTile(mask)));
    cell_.groundMapPicture = SymbolOf(floor.look, symbol);
  }

 private:
  const SquareWindow& window_;
  Point at_;
  SViewCell& cell_;
  size_t count_ = 0;
};

FloorPair RoofOfWall(const SquareLayer& wall) { return {wall.wallType, wall.wallPalette}; }
FloorPair RoofOfCeiling(const SquareLayer& upper) {
  return {upper.objectType, upper.objectPalette};
}

bool HasWallWithRoof(const SquareWindow& window, Point at, Storey storey, const FloorPair& roof) {
  // The layer is read only after IsVisibleWall has agreed.
  return IsVisibleWall(window, at, storey) && RoofOfWall(*window.GetLayer(at, storey)) == roof;
}

// A ceiling's roof lies level with that of a wall of the ground storey.
bool HasLowRoof(const SquareWindow& window, Point at, const FloorPair& roof) {
  return HasWallWithRoof(window, at, Storey::Ground, roof) ||
         (ShowsObject(window, at, Storey::Upper, ObjectKind::Texture) &&
          RoofOfCeiling(*window.GetSquareExtra(at)) == roof);
}

}  // namespace

void BuildSquareFloor(const SquareWindow& window, Point at, SViewCell& cell) {
  const SMapSquare& square = *window.GetSquare(at);
  FloorStack stack(window, at, cell);
  if (IsWallSquare(window, at)) {
    stack.StartWith(FirstFloor(square).look, MapSymbol::Ground);
    // Must follow StartWith, which overwrites the cell's whole floor. A wall square shows its
    // first floor alone, without ground or second floor.
    cell.floor.sunken = true;
    return;
  }
  stack.StartWith(window.GetGround(at), MapSymbol::Ground);
  stack.Lay(FirstFloor(square), MapSymbol::Ground);
  stack.Lay(SecondFloor(square), MapSymbol::Road);
}

uint8_t WallJoinCode(const SquareWindow& window, Point at, Storey storey) {
  const SquareLayer& layer = *window.GetLayer(at, storey);
  const bool isUpper = storey == Storey::Upper;
  const bool isCeiling = isUpper && IsKind(layer.objectType, ObjectKind::Texture);
  // A wall without a wall type has no roof, and so no rim.
  const bool isRoofedWall = IsKind(layer.objectType, ObjectKind::Wall) && layer.wallType != nullptr;
  if (!isCeiling && !isRoofedWall) return 0;
  const FloorPair roof = isCeiling ? RoofOfCeiling(layer) : RoofOfWall(layer);
  // Roofs join at equal height. A wall of the upper storey looks for upper walls, while a ground
  // wall and an upper ceiling look for either of those two kinds, so a ceiling runs on into the
  // roof of the wall beside it.
  return WallJoin(MaskAround(at, [&](Point next) {
    return isUpper && isRoofedWall ? HasWallWithRoof(window, next, Storey::Upper, roof)
                                   : HasLowRoof(window, next, roof);
  }));
}
