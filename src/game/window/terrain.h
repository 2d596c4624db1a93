#pragma once

#include "core/geometry/geometry.h"
#include "script/square_update.h"
#include "world/objects/object_kind.h"

class SItemContainer;
class SMapObjectType;
class SquareWindow;
struct SMonster;

// What the ground and the objects of a window square mean for sight and for walking.

// The floor is a wall block: a pit.
bool IsWallSquare(const SquareWindow& window, Point at);
// The storey's object is of that kind, and is not hidden.
bool ShowsObject(const SquareWindow& window, Point at, Storey storey, ObjectKind kind);
bool IsVisibleWall(const SquareWindow& window, Point at, Storey storey = Storey::Ground);
// A floor decoration bridges the water or the pit here.
bool TestDecorAt(const SquareWindow& window, Point at);
// The square's object is shown and stands in the way.
bool ObjectBlocks(const SquareWindow& window, Point at);
// What lies on the shelf in that side of a wall; null without one.
SItemContainer* ShelfContents(const SquareWindow& window, Point wall, int side);

// Whether the square is water. `edge` tells one body of water from another: null matches any, and
// it is set to the one that was found. With `orGround`, a dry floor does not hide the water below.
bool IsKind3Square(const SquareWindow& window, Point at, bool orGround,
                   const SMapObjectType*& edge);
// Whether the square and both of its neighbours across that direction are water. The player and
// the monsters wade along a shore, but not into the open.
bool IsOpenWater(const SquareWindow& window, Point at, int direction, const SMapObjectType*& edge);

// For a monster that comes in that direction.
bool IsSquareBlockedFor(const SquareWindow& window, const SMonster& monster, int direction,
                        Point at);
