#pragma once

#include "game/window/window_area.h"

class SquareWindow;
struct SViewCell2;
struct SViewGrid;

// Each square of the area that is brighter than usual lends a fifth of its light to itself and to
// the squares around it, but not through a wall or past its corner.
void SpreadLight(const SquareWindow& window, const WindowArea& area, SViewGrid& grid);

// A dim map takes some light from every square.
void DimLight(const SquareWindow& window, Point at, SViewCell2& cell);
