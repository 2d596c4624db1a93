/*
 * Turns window squares into view records, cell by cell: each build clears the old record, then
 * adds what the square and its surroundings now show. BuildSquareDraw does the ground storey with
 * its object, walls, monsters and pile, and BuildSquareDraw2 the upper one. Changes arrive through
 * QueueSquareUpdate and are drawn by ApplySquareUpdates, which redraws only the places concerned.
 * Piles take their numbers from the shared placement, and when these run out everything is
 * renumbered and rebuilt.
 */
#include "game/window/view_builder.h"

#include <algorithm>
#include <utility>

#include "data/items/item_container.h"
#include "game/motion/directions.h"
#include "game/view_change.h"
#include "game/window/floors_and_roofs.h"
#include "game/window/light.h"
#include "game/window/placement.h"
#include "game/window/square_window.h"
#include "game/window/terrain.h"
#include "graphics/view/view_grid.h"
#include "world/map/map.h"
#include "world/monsters/monster_sprite.h"

void ViewBuilder::RebuildAllSquares() {
  for (const Point at : WindowArea::Whole()) {
    BuildSquareDraw(at);
    BuildSquareDraw2(at);
  }
}

// A cell stores its pile by number, so new numbers make the whole window's records stale. The
// rebuild comes back here through BuildSquareDraw, and the recursion ends because the renumbering
// is expected to leave numbers to spare.
void ViewBuilder::RenumberIfRunOut() {
  if (!placement_.HasRunOut()) return;
  placement_.NumberSquareContents();
  RebuildAllSquares();
}

void ViewBuilder::BuildSquareDraw(Point at) {
  const SquareWindow& window = window_;
  if (window.GetMap() == nullptr || !IsInWindow(at)) return;
  const SMapSquare& square = *window.GetSquare(at);
  SViewCell& cell = grid_.Cell(at.x, at.y);
  // The sprites stay, and so does a missile that is crossing the square.
  static_cast<SViewCell2&>(cell) = {};
  BuildSquareFloor(window, at, cell);
  // The floor above is built even for a square that belongs to no map. The rest needs one:
  // BuildMonsters dereferences it.
  if (window.GetMapOfSquare(at) == nullptr) return;

  BuildObject(at, square);
  for (int side = 0; side < kSideCount; ++side) BuildSideDraw(at, side, Storey::Ground);
  BuildMonsters(at);
  cell.pileIndex = BuildPile(window.GetContainerAt(at, square.containerId));
  DimLight(window, at, cell);
  RenumberIfRunOut();
}

// A negative objectExtra selects the shared group type. Otherwise objectType is dereferenced, so
// callers check it for null first, as BuildObject does.
const SMapObjectType& ViewBuilder::DrawingTypeOf(const SMapSquare& square) const {
  return square.objectExtra < 0 ? groupType_ : *square.objectType;
}

void ViewBuilder::BuildObject(Point at, const SMapSquare& square) {
  SResourceEx* instance = window_.GetObjectAt(at, square.objectObjectId);
  if (square.objectType == nullptr || !IsShown(instance)) return;
  SViewCell& cell = grid_.Cell(at.x, at.y);
  DrawingTypeOf(square).BuildCell({world_, instance, square, at, cell});
  cell.object.roofModel = WallJoinCode(window_, at, Storey::Ground);
}

void ViewBuilder::BuildSquareDraw2(Point at) {
  const SquareWindow& window = window_;
  if (window.GetMap() == nullptr || !IsInWindow(at)) return;
  SMapSquare2& square = *window.GetSquareExtra(at);
  SViewCell2& cell = grid_.Cell2(at.x, at.y);
  cell = {};
  const SResourceEx* instance = window.GetObjectAt(at, square.objectObjectId);
  if (square.objectType != nullptr && IsShown(instance)) {
    square.objectType->BuildCell2({world_, instance, square, cell});
    cell.object.roofModel = WallJoinCode(window, at, Storey::Upper);
  }
  for (int side = 0; side < kSideCount; ++side) BuildSideDraw(at, side, Storey::Upper);
  DimLight(window, at, cell);
}

// A wall belongs to the square it stands on, but its picture is kept in the square that looks at
// it. The wall is therefore sought one step away, and its opposite side is the one that faces
// back.
void ViewBuilder::BuildSideDraw(Point at, int direction, Storey storey) {
  const SquareWindow& window = window_;
  const bool isGround = storey == Storey::Ground;
  SViewCell2& cell = isGround ? grid_.Cell(at.x, at.y) : grid_.Cell2(at.x, at.y);
  // Cleared before the visibility test, so that a wall that has gone leaves no picture behind.
  cell.sides[direction] = {};
  const Point wallAt = at + StepOf(direction);
  if (!IsVisibleWall(window, wallAt, storey)) return;

  const SquareLayer& wall = *window.GetLayer(wallAt, storey);
  const int side = OppositeSide(direction);
  const auto build = isGround ? &SMapObjectType::BuildSide : &SMapObjectType::BuildSide2;
  if (const SMapObjectType* face = wall.side2Type[side]) {
    (face->*build)({world_, nullptr, wall, side, cell});
  }
  const SMapObjectType* fitting = wall.sideType[side];
  const SResourceEx* instance = window.GetObjectAt(wallAt, wall.sideObjectId[side]);
  // Only those of the ground storey can be hidden.
  if (fitting == nullptr || (isGround && !IsShown(instance))) return;
  (fitting->*build)({world_, instance, wall, side, cell});
  if (isGround) cell.sides[direction].shelfPile = BuildPile(ShelfContents(window, wallAt, side));
}

// A sprite that was here before keeps its place and its pose, so that nobody jumps in mid-stride.
void ViewBuilder::BuildMonsters(Point at) {
  const SquareWindow& window = window_;
  auto& slots = grid_.Cell(at.x, at.y).monsterSlot;
  // Copied before the slots are cleared. The search below covers the whole copy, so a monster that
  // only changed slots within the square still counts as having been here.
  const auto before = slots;
  slots = {};
  for (int slot = 0; slot < SquareWindow::kMonsterSlots; ++slot) {
    SMonster* monster = window.GetMonsterInSlot(at, slot);
    if (monster == nullptr || !window.IsMonsterShown(at, *monster)) continue;
    slots[slot] = monster->viewSlot;
    MonsterSprite sprite({world_, *window.GetMapOfSquare(at), *monster});
    if (std::ranges::find(before, monster->viewSlot) != before.end()) {
      sprite.RefreshSprite();
    } else {
      // A newcomer's record may hold leftovers from elsewhere, so it is emptied before the sprite
      // is prepared.
      grid_.monsters[monster->viewSlot] = {};
      sprite.PrepareSprite();
      viewChange_.Mark();
    }
  }
}

// Returns 0 for no pile. A container keeps the number it first gets, so rebuilding its square uses
// up no more of them. Each picture entry is written, with 0 where there is no item, so that
// removed items vanish.
uint16_t ViewBuilder::BuildPile(SItemContainer* container) {
  if (container == nullptr || container->IsEmpty()) return 0;
  if (container->objectId == 0) container->objectId = placement_.NextPileId();
  auto& pictures = grid_.piles[container->objectId].pictures;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const SItem* item = container->GetAt(static_cast<int>(i));
    pictures[i] = item != nullptr ? item->type->groundPicture : 0;
  }
  return container->objectId;
}

void ViewBuilder::QueueSquareUpdate(const WindowPlace& place) {
  const SSquareUpdate update{place};
  if (std::ranges::count(pending_, update) == 0) pending_.push_back(update);
}

void ViewBuilder::ApplySquareUpdates() {
  // The exchange empties the queue first, so a place queued during the loop waits for the next
  // call and does not disturb the iteration.
  for (const SSquareUpdate& update : std::exchange(pending_, {})) {
    ApplySquareUpdate(update.place);
  }
  // BuildSideDraw can number a shelf pile without checking for the end of the numbers, so the
  // check is made here.
  RenumberIfRunOut();
}

void ViewBuilder::ApplySquareUpdate(const WindowPlace& place) {
  const SquareLayer* layer = window_.GetLayer(place.at, place.storey);
  if (layer == nullptr) return;
  const bool isWhole = place.side == WindowPlace::kWholeSquare;
  if (isWhole && place.storey == Storey::Ground) BuildSquareDraw(place.at);
  if (isWhole && place.storey == Storey::Upper) BuildSquareDraw2(place.at);
  // What is fixed to a wall comes and goes with it.
  const bool allSides = isWhole && IsKind(layer->objectType, ObjectKind::Wall);
  for (int side = 0; side < kSideCount; ++side) {
    const Point front = place.at + StepOf(side);
    // The picture of a side lies in the square in front of it. That square can be outside the
    // window, and BuildSideDraw indexes the grid without testing.
    if ((allSides || side == place.side) && IsInWindow(front)) {
      BuildSideDraw(front, OppositeSide(side), place.storey);
    }
  }
}
