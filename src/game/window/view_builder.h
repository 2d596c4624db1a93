#pragma once

#include <cstdint>

#include "core/geometry/geometry.h"
#include "script/square_update.h"
#include "world/objects/standing_objects.h"

class SItemContainer;
class SquarePlacement;
class SquareWindow;
class ViewChange;
struct GameContext;
struct SViewGrid;
struct WorldContext;

// Turns the squares of the window into the view records that the renderer and the automap draw.
// Without a current map, and outside the window, it does nothing.
class ViewBuilder {
 public:
  ViewBuilder(const GameContext& context, SViewGrid& grid, WorldContext& world,
              ViewChange& viewChange, SquareWindow& window, SquarePlacement& placement)
      : context_(context),
        grid_(grid),
        world_(world),
        viewChange_(viewChange),
        window_(window),
        placement_(placement) {}

  void RebuildAllSquares();
  // The ground storey of a square, and the upper one.
  void BuildSquareDraw(Point at);
  void BuildSquareDraw2(Point at);
  // Carries out the updates that the script engine has collected.
  void ApplySquareUpdates();

  // The type that draws the square's object: its own, unless the square scatters it as a group.
  const SMapObjectType& DrawingTypeOf(const SMapSquare& square) const;

 private:
  void ApplySquareUpdate(const WindowPlace& place);
  void RenumberIfRunOut();
  void BuildObject(Point at, const SMapSquare& square);
  // What the wall in that direction shows to the square.
  void BuildSideDraw(Point at, int direction, Storey storey);
  void BuildMonsters(Point at);
  uint16_t BuildPile(SItemContainer* container);

  const GameContext& context_;
  SViewGrid& grid_;
  WorldContext& world_;
  ViewChange& viewChange_;
  SquareWindow& window_;
  SquarePlacement& placement_;
  SMapObjectGroup groupType_;
};
