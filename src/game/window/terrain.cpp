/*
 * Judges window squares for sight and for walking by their floors, their objects and whether those
 * objects are shown. Nothing is stored here, and the window is only read. IsSquareBlockedFor
 * combines the other tests for a monster's next step. The water tests hand an edge type from
 * square to square, so that two different bodies of water do not count as one.
 */
#include "game/window/terrain.h"

#include "data/monsters/monster_type.h"
#include "game/window/square_window.h"
#include "world/map/map.h"
#include "world/objects/map_object_type.h"

namespace {

bool IsWater(const SMapObjectType* floor) { return IsKind(floor, ObjectKind::AnimatedFloor); }

bool MatchWater(const SMapObjectType* floor, const SMapObjectType* floorEdge,
                const SMapObjectType*& edge) {
  // A null `edge` accepts any water. If that water has no edge type either, `edge` stays null and
  // the next square may again match any.
  if (!IsWater(floor) || (edge != nullptr && edge != floorEdge)) return false;
  edge = floorEdge;
  return true;
}

// The square must lie in the window, since its upper half is read unchecked.
bool HasObjectOverhead(const SquareWindow& window, Point at) {
  const SMapSquare2& upper = *window.GetSquareExtra(at);
  return upper.objectType != nullptr && IsShown(window.GetObjectAt(at, upper.objectObjectId));
}

}  // namespace

bool IsWallSquare(const SquareWindow& window, Point at) {
  const SMapSquare* square = window.GetSquare(at);
  return square != nullptr && IsKind(square->floorType, ObjectKind::Wall);
}

bool ShowsObject(const SquareWindow& window, Point at, Storey storey, ObjectKind kind) {
  const SquareLayer* layer = window.GetLayer(at, storey);
  return layer != nullptr && IsKind(layer->objectType, kind) &&
         IsShown(window.GetObjectAt(at, layer->objectObjectId));
}

bool IsVisibleWall(const SquareWindow& window, Point at, Storey storey) {
  return ShowsObject(window, at, storey, ObjectKind::Wall);
}

bool TestDecorAt(const SquareWindow& window, Point at) {
  // The order matters: once ShowsObject holds, the square exists and has an object, which the
  // second test reads unchecked.
  return ShowsObject(window, at, Storey::Ground, ObjectKind::TextureDecor) &&
         window.GetSquare(at)->objectType->Has(PlacementBit::Large);
}

bool ObjectBlocks(const SquareWindow& window, Point at) {
  const SMapSquare* square = window.GetSquare(at);
  if (square == nullptr || square->objectType == nullptr) return false;
  const SResourceEx* instance = window.GetObjectAt(at, square->objectObjectId);
  return IsShown(instance) && square->objectType->IsBlocking(instance);
}

SItemContainer* ShelfContents(const SquareWindow& window, Point wall, int side) {
  const SMapSquare* square = window.GetSquare(wall);
  if (square == nullptr || !IsKind(square->sideType[side], ObjectKind::Shelf)) return nullptr;
  const SResourceEx* shelf = window.GetObjectAt(wall, square->sideObjectId[side]);
  // The wall stores the shelf's instance, and that instance names the container. Both are looked
  // up in the wall square's map.
  return shelf != nullptr ? window.GetContainerAt(wall, shelf->containerId) : nullptr;
}

bool IsKind3Square(const SquareWindow& window, Point at, bool orGround,
                   const SMapObjectType*& edge) {
  if (const SMapSquare* square = window.GetSquare(at)) {
    if (MatchWater(square->floor2Type, square->floor2EdgeType, edge)) return true;
    // The second floor is asked before the first. Unless `orGround` is set, a floor that is there
    // but does not match hides whatever lies under it.
    if (square->floor2Type != nullptr && !orGround) return false;
    if (MatchWater(square->floorType, square->floorEdgeType, edge)) return true;
    if (square->floorType != nullptr && !orGround) return false;
  }
  // Ground water brings no edge type, so null is passed on, even when the answer is false.
  edge = nullptr;
  return IsWater(window.GetGround(at).type);
}

bool IsOpenWater(const SquareWindow& window, Point at, int direction, const SMapObjectType*& edge) {
  // Directions 0 and 2 run north and south, so their neighbours across lie east and west.
  const Point across = direction % 2 == 0 ? Point{1, 0} : Point{0, 1};
  // Each square is asked, in this order, because each may change `edge`.
  bool allWater = true;
  for (const Point square : {at - across, at, at + across}) {
    allWater &= IsKind3Square(window, square, true, edge);
  }
  return allWater;
}

bool IsSquareBlockedFor(const SquareWindow& window, const SMonster& monster, int direction,
                        Point at) {
  // A square with a map is sure to lie in the window, which is why the slots can be read without a
  // null check.
  if (window.GetMapOfSquare(at) == nullptr || !HasFreeSlot(*window.GetSquare(at))) return true;
  const SMapObjectType* edge = nullptr;
  const bool isDeep =
      IsKind3Square(window, at, false, edge) && IsOpenWater(window, at, direction, edge);
  // A decoration lifts the ban on deep water and pits, but the objects on the square can still
  // block it below.
  if ((isDeep || IsWallSquare(window, at)) && !TestDecorAt(window, at)) return true;
  const bool isTall = monster.type->pathFlag != 0;
  return ObjectBlocks(window, at) || (isTall && HasObjectOverhead(window, at));
}
