#pragma once

#include <cstdint>

#include "core/geometry/geometry.h"
#include "script/square_update.h"

class SquareWindow;
struct SViewCell;

// The parts of a square's look that depend on its eight neighbours. The square must lie in the
// window.

// Fills the cell's floor layers, with their edges, and its ground on the automap.
void BuildSquareFloor(const SquareWindow& window, Point at, SViewCell& cell);

// The model of the rim around the roof of that storey's object; 0 for an object without a roof.
uint8_t WallJoinCode(const SquareWindow& window, Point at, Storey storey);
