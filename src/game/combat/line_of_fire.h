#pragma once

#include <optional>

#include "core/geometry/geometry.h"
#include "script/square_update.h"

class SquareWindow;

// What stops a missile or a spell. All squares are the window's, and `direction` is the one in
// which it travels. A place's side is that of a wall which has something fixed to it there.

// A touch reaches things that a missile passes over.
enum class Obstacles { Solid, Any };

// Nothing when it passes through that square.
std::optional<WindowPlace> FindHitTarget(const SquareWindow& window, Point at, int direction,
                                         Obstacles obstacles = Obstacles::Solid);
// The first place within range, beyond `from`, at which it stops.
std::optional<WindowPlace> FindLineTarget(const SquareWindow& window, Point from, int direction);
// Whether it gets as far as `target` before anything stops it.
bool TraceLineOfFire(const SquareWindow& window, Point from, int direction, Point target);
