/*
 * Walks a straight line of window squares and decides where something in flight is stopped. A test
 * of one square looks first for monsters and then for an object that is shown and solid enough.
 * Both line walks repeat that test outwards from the square after the start, up to the same range,
 * and the window is only read.
 */
#include "game/combat/line_of_fire.h"

#include "game/motion/directions.h"
#include "game/window/square_window.h"
#include "game/window/window_area.h"
#include "world/map/object_instance.h"
#include "world/objects/map_object_type.h"

namespace {

constexpr int kRange = 7;

bool Stops(const SMapObjectType& type, const SResourceEx* instance, Obstacles obstacles) {
  using enum ObjectKind;
  const bool anything = obstacles == Obstacles::Any;
  switch (type.kind) {
    case Wall:
    case Table:
    case Teleport:
    case Stand:
    case Stair: return true;
    case Block:
    case Block2:
    case Door:
    case HeavyDoor:
    case Tree:
    case Bush: return anything || type.IsBlocking(instance);
    // A web needs an instance that is not off, even under Obstacles::Any; without an instance it
    // lets everything through.
    case Web: return instance != nullptr && !IsOff(instance);
    default: return anything;
  }
}

// The side that faces the missile, if the square is a wall with something shown on that side.
int FittedSide(const SquareWindow& window, Point at, int direction) {
  // The square is dereferenced without a test, so the caller must have ruled out null first, as
  // FindHitTarget does.
  const SMapSquare& square = *window.GetSquare(at);
  const int side = OppositeDirection(direction);
  const auto index = static_cast<size_t>(side);
  const bool fitted = IsKind(square.objectType, ObjectKind::Wall) &&
                      square.sideType[index] != nullptr &&
                      IsShown(window.GetObjectAt(at, square.sideObjectId[index]));
  return fitted ? side : WindowPlace::kWholeSquare;
}

}  // namespace

std::optional<WindowPlace> FindHitTarget(const SquareWindow& window, Point at, int direction,
                                         Obstacles obstacles) {
  const SMapSquare* square = window.GetSquare(at);
  // A square that the window lacks stops nothing, so a line walk goes on past it until the range
  // runs out.
  if (square == nullptr) return std::nullopt;
  // Either slot is enough, and monsters come before the object, so a monster in front of a fitted
  // wall gives a place without that wall's side.
  if (square->monsterSlot[0] != 0 || square->monsterSlot[1] != 0) return WindowPlace{at};

  const SResourceEx* instance = window.GetObjectAt(at, square->objectObjectId);
  if (square->objectType == nullptr || !IsShown(instance) ||
      !Stops(*square->objectType, instance, obstacles)) {
    return std::nullopt;
  }
  return WindowPlace{at, FittedSide(window, at, direction)};
}

std::optional<WindowPlace> FindLineTarget(const SquareWindow& window, Point from, int direction) {
  for (int distance = 1; distance <= kRange; ++distance) {
    const Point at = from + StepOf(direction) * distance;
    if (const std::optional<WindowPlace> hit = FindHitTarget(window, at, direction)) return hit;
  }
  return std::nullopt;
}

bool TraceLineOfFire(const SquareWindow& window, Point from, int direction, Point target) {
  for (int distance = 1; distance <= kRange; ++distance) {
    const Point at = from + StepOf(direction) * distance;
    // The target is compared before the hit test, so whatever stands on it does not block the
    // line. With a target 3 squares ahead, only squares 1 and 2 must be free; at 8 squares the
    // answer is false even over open ground.
    if (at == target) return true;
    if (FindHitTarget(window, at, direction)) return false;
  }
  return false;
}
