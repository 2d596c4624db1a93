#include "game/window/exploration.h"

#include "game/motion/player_position.h"
#include "game/window/square_window.h"
#include "game/window/terrain.h"

namespace {

constexpr int kSightDepth = 3;

// Marks the square, and answers whether the eye gets past it.
bool LookAt(SquareWindow& window, Point at) {
  window.SetSquareExplored(at);
  return !IsVisibleWall(window, at);
}

// The lane beside the player's, and from the second square on the lane beyond it.
void LookAlongFlank(SquareWindow& window, Point from, Point ahead, Point aside) {
  for (int depth = 1; depth <= kSightDepth; ++depth) {
    const Point inner = from + ahead * depth + aside;
    if (!LookAt(window, inner)) return;
    if (depth > 1) window.SetSquareExplored(inner + aside);
  }
}

}  // namespace

void MarkExplored(SquareWindow& window, const PlayerPosition& position) {
  const Point from = position.square;
  const int direction = DirectionOfFacing(position.Facing());
  const Point ahead = StepOf(direction);
  window.SetSquareExplored(from);
  if (!LookAt(window, from + ahead)) return;
  for (int depth = 2; depth <= kSightDepth; ++depth) {
    if (!LookAt(window, from + ahead * depth)) break;
  }
  const Point right = StepOf(TurnedDirection(direction, 1));
  LookAlongFlank(window, from, ahead, right);
  LookAlongFlank(window, from, ahead, right * -1);
}
