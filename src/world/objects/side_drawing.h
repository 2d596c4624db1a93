#pragma once

#include <cstdint>

#include "graphics/view/view_records.h"
#include "world/objects/map_object_type.h"
#include "world/objects/map_symbol.h"

// What the classes on the side of a wall share when they fill the view record in front of it.

// Places on a wall are measured in so many units to a square.
inline constexpr int kPlacementUnits = 32;

// Turns a point of a square clockwise by so many quarters.
Point RotateByDirection(int direction, Point point);
// Where on the floor a picture of that size stands, kept inside the square. The fields of the
// result are not masked, and pictures are placed with that in mind.
PackedPoint SpritePoint(int direction, Size picture, bool keepY, Point point);
// The same for a picture at height `z` on the wall.
PackedPoint SpritePoint3(int direction, Size picture, int x, int z);

// The record that the side is drawn into.
ViewSide& SideRecord(const SideView& view);
// A picture of the type that is fixed to the side.
uint16_t SidePicture(const SideView& view, int slot);
void SetSymbol(const SideView& view, MapSymbol firstOfFour);

// Where `type` puts the picture on the floor before the wall.
PackedPoint FloorPoint(const SideView& view, const SMapObjectType& type, uint16_t picture,
                       bool keepY = false);
// With a second picture a decoration lies flat on the wall; that picture itself is never drawn.
void DrawOnFloor(const SideView& view, const SMapObjectType& type, uint16_t picture,
                 uint16_t secondPicture = 0);
// `place` is along the wall and up it.
void DrawOnWall(const SideView& view, Point place, uint16_t picture, uint16_t secondPicture);
inline Point WallPlace(const SMapObjectType& type) { return {type.x2, type.y1}; }
