/*
 * Brings the view grid up to date between rebuilds: floor pictures, animated objects and wall
 * fittings, light and doors. The animated floors must be collected before their frames can be
 * advanced, and that step covers the whole grid. PrepareView works on the area around the player
 * that his angle calls for, and settles the light after the objects and sides have been updated.
 * Doors are ticked separately, whichever way the player looks.
 */
#include "game/window/view_animator.h"

#include <algorithm>

#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "game/window/light.h"
#include "game/window/square_window.h"
#include "game/window/terrain.h"
#include "game/window/view_builder.h"
#include "graphics/view/view_grid.h"
#include "world/map/object_instance.h"
#include "world/objects/map_object_type_table.h"

namespace {

// Less than the window's border of 7. From column 7, the first of the middle section, the area
// still begins at column 1.
constexpr int kReach = 6;
constexpr int kReachBehind = 3;

WindowArea ViewArea(const PlayerPosition& position) {
  const auto reachTowards = [&](int direction) {
    const int angleAway = FacingOfDirection(OppositeDirection(direction)) * kQuarterTurn;
    // The full turn added keeps the remainder from going negative. Taking the shorter way round
    // then makes seven eighths of a turn count as one eighth.
    const int turn = (position.angle - angleAway + kFullTurn) % kFullTurn;
    return std::min(turn, kFullTurn - turn) <= kQuarterTurn / 2 ? kReachBehind : kReach;
  };
  const auto edge = [&](int direction) {
    return position.square + StepOf(direction) * reachTowards(direction);
  };
  // The right and lower edges are exclusive, hence the + 1. Looking straight along direction 0
  // gives 6 + 1 + 3 rows and 6 + 1 + 6 columns.
  return WindowArea(Rect::FromEdges(edge(3).x, edge(0).y, edge(1).x + 1, edge(2).y + 1));
}

}  // namespace

void ViewAnimator::CollectKind3Types() {
  floors_.clear();
  for (const SMapObjectType& type : context_.objectTypes) {
    // Floors with a single picture have nothing to change. The test also keeps the count that
    // TickKind3Frames divides by above zero.
    if (type.kind == ObjectKind::AnimatedFloor && type.IsUsed() && type.CountNonEmpty() > 1) {
      floors_.push_back({&type});
    }
  }
}

void ViewAnimator::TickKind3Frames() {
  for (AnimatedFloor& floor : floors_) {
    // Has to be read before the frame moves on, since it is what the cells show now.
    const uint16_t shown = floor.type->GetPicture(floor.frame);
    // A square that has just been rebuilt shows the first picture, and falls in with the others.
    const uint16_t first = floor.type->GetPicture(0);
    floor.frame = (floor.frame + 1) % floor.type->CountNonEmpty();
    const uint16_t next = floor.type->GetPicture(floor.frame);
    // Cells out of view are changed too, so that they are in step when the player turns to them.
    for (SViewCell& cell : grid_.cells) {
      for (ViewFloorLayer& layer : cell.floor.layers) {
        if (layer.picture != 0 && (layer.picture == shown || layer.picture == first)) {
          layer.picture = next;
        }
      }
    }
  }
}

void ViewAnimator::PrepareView(bool objects, bool sides) {
  const WindowArea area = ViewArea(position_);
  SViewGrid& grid = grid_;
  for (const Point at : area) {
    grid.Cell(at.x, at.y).light = kNormalLight;
    grid.Cell2(at.x, at.y).light = kNormalLight;
    if (objects) AnimateObject(at);
    if (sides) {
      AnimateSides(at, Storey::Ground);
      AnimateSides(at, Storey::Upper);
    }
  }
  if (sides) SpreadLight(window_, area, grid);
  // Dimming needs a loop of its own, because SpreadLight has to finish with the whole area first.
  for (const Point at : area) DimLight(window_, at, grid.Cell(at.x, at.y));
}

void ViewAnimator::AnimateObject(Point at) {
  const SMapSquare& square = *window_.GetSquare(at);
  const SMapObjectType* type = square.objectType;
  if (type == nullptr || !type->animated) return;
  SResourceEx* instance = window_.GetObjectAt(at, square.objectObjectId);
  if (!IsShown(instance)) return;
  if (type->kind == ObjectKind::BlockAnim) type = &builder_.DrawingTypeOf(square);
  type->UpdateCell({world_, instance, square, at, grid_.Cell(at.x, at.y)});
}

void ViewAnimator::AnimateSides(Point at, Storey storey) {
  const SquareWindow& window = window_;
  // Fittings are drawn in the cell of the open square in front of them, so a square filled by a
  // wall has none to update.
  if (IsVisibleWall(window, at, storey)) return;
  const bool isGround = storey == Storey::Ground;
  SViewCell2& cell = isGround ? grid_.Cell(at.x, at.y) : grid_.Cell2(at.x, at.y);
  const auto update = isGround ? &SMapObjectType::UpdateSide : &SMapObjectType::UpdateSide2;
  for (int direction = 0; direction < kSideCount; ++direction) {
    const Point wallAt = at + StepOf(direction);
    if (!IsVisibleWall(window, wallAt, storey)) continue;
    // The wall test has just shown that this layer exists.
    const SquareLayer& wall = *window.GetLayer(wallAt, storey);
    // The side that faces back to this square: a wall to the east shows its western side.
    const int side = OppositeSide(direction);
    const SMapObjectType* fitting = wall.sideType[side];
    if (fitting == nullptr || !fitting->animated) continue;
    const SResourceEx* instance = window.GetObjectAt(wallAt, wall.sideObjectId[side]);
    if (isGround && !IsShown(instance)) continue;
    (fitting->*update)({world_, instance, wall, side, cell});
  }
}

void ViewAnimator::ScanObjectsAround() {
  // The reach is the same all round, unlike in ViewArea, so doors behind the player are ticked as
  // well.
  for (const Point at : WindowArea::Around(position_.square, kReach)) {
    const SMapSquare& square = *window_.GetSquare(at);
    if (square.objectType == nullptr || !square.objectType->IsDoor()) continue;
    SResourceEx* instance = window_.GetObjectAt(at, square.objectObjectId);
    square.objectType->Tick({world_, instance, square, at, grid_.Cell(at.x, at.y)});
  }
}
