/*
 * Decides what a step in a given direction leads to, without changing the player, the position or
 * the window. JudgeStep runs its checks from the strongest reason to the weakest, and the first
 * that applies settles the verdict. Ground is judged before the object on it, and JudgeObject
 * alone can ask for the object to be used.
 */
#include "game/motion/step_rules.h"

#include "data/monsters/monster_type.h"
#include "data/player/player.h"
#include "game/motion/player_position.h"
#include "game/window/square_window.h"
#include "game/window/terrain.h"
#include "world/map/monster.h"
#include "world/map/object_instance.h"
#include "world/objects/map_object_type.h"

namespace {

// Looks at the square the player stands on, not the one ahead. Phase 0 lets go, and any other
// phase holds.
bool IsHeldBySpikes(const SquareWindow& window, Point at) {
  const SMapSquare* square = window.GetSquare(at);
  if (!square || !IsKind(square->objectType, ObjectKind::Trap)) return false;
  const SResourceEx* trap = window.GetObjectAt(at, square->objectObjectId);
  // The spikes of a hidden trap no longer move, and would never let go.
  return trap && IsShown(trap) && trap->GetSpikePhase() != 0;
}

// The limit is one and a half times the capacity: with 100, a weight of 150 still passes and 151
// does not.
bool CarriesTooMuch(const SPlayer& player) {
  return player.GetInventoryWeight() > player.GetCarryCapacity() * 3 / 2;
}

bool IsCreature(const SMonster* monster) { return monster && !monster->type->IsPerson(); }

bool LeadsIntoOpenWater(const SquareWindow& window, Point from, int direction) {
  const Point target = from + StepOf(direction);
  const SMapObjectType* water = nullptr;
  return IsKind3Square(window, from, false, water) &&
         IsOpenWater(window, target, direction, water) &&
         IsKind3Square(window, target, false, water);
}

// Decor on the target overrides both walls and water. The square last left is exempt from the
// water check, so the player can turn back, but not from the wall check.
bool GroundBlocks(const SquareWindow& window, Point from, int direction, Point cameFrom) {
  const Point target = from + StepOf(direction);
  if (TestDecorAt(window, target)) return false;
  return IsWallSquare(window, target) ||
         (target != cameFrom && LeadsIntoOpenWater(window, from, direction));
}

// The fitting needs both a passage type and an instance on that very side; one on another side of
// the wall does not count.
bool HasPassageOnSide(const SquareWindow& window, Point at, const SMapSquare& square, int side) {
  const auto index = static_cast<size_t>(side);
  const SMapObjectType* fitting = square.sideType[index];
  return IsKind(square.objectType, ObjectKind::Wall) && fitting &&
         fitting->Has(PlacementBit::Passage) && window.GetObjectAt(at, square.sideObjectId[index]);
}

StepVerdict JudgeObject(const SquareWindow& window, Point at, const SMapSquare& square,
                        int direction) {
  const SMapObjectType* type = square.objectType;
  const SResourceEx* instance = window.GetObjectAt(at, square.objectObjectId);
  if (!type || !IsShown(instance)) return {StepWay::Free};

  const StepWay way = type->IsBlocking(instance) ? StepWay::Blocked : StepWay::Free;
  const bool leadsOn = type->Has(PlacementBit::Passage) && instance && !instance->text.empty();
  // A passage without text leads nowhere by itself. For a wall, the side that counts is the one
  // turned to the player, hence the opposite of the direction.
  if (!leadsOn && !HasPassageOnSide(window, at, square, OppositeSide(direction))) return {way};
  // Way and use are independent: a blocking wall with a passage gives Blocked together with
  // Instead, while a hole is used in addition to the step.
  return {way, type->kind == ObjectKind::Hole ? StepUse::AndStep : StepUse::Instead};
}

}  // namespace

StepVerdict JudgeStep(const SPlayer& player, const PlayerPosition& position,
                      const SquareWindow& window, int direction, Point cameFrom) {
  const Point from = position.square;
  const Point target = from + StepOf(direction);
  const SMapSquare* square = window.GetSquare(target);
  if (!square || IsHeldBySpikes(window, from)) return {StepWay::None};
  if (player.IsParalyzed()) return {StepWay::Blocked};
  if (CarriesTooMuch(player)) return {StepWay::Overloaded};

  const SMonster* first = window.GetMonsterInSlot(target, 0);
  const SMonster* second = window.GetMonsterInSlot(target, 1);
  if (IsCreature(first) || IsCreature(second)) return {StepWay::Blocked};
  // People make way.
  if (first || second) return {StepWay::Free};

  if (GroundBlocks(window, from, direction, cameFrom)) return {StepWay::Blocked};
  return JudgeObject(window, target, *square, direction);
}

bool IsDoorway(const SMapSquare* square) {
  const SMapObjectType* type = square ? square->objectType : nullptr;
  return type && (type->IsDoor() || type->kind == ObjectKind::Web);
}
