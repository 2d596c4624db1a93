#pragma once

#include <cstdint>
#include <vector>

#include "core/geometry/geometry.h"
#include "script/roles/script_window.h"
#include "script/square_update.h"
#include "world/objects/standing_objects.h"

class SItemContainer;
class SquarePlacement;
class SquareWindow;
class ViewChange;
struct SViewGrid;
struct WorldContext;

// Turns the squares of the window into the view records that the renderer and the automap draw.
// Without a current map, and outside the window, it does nothing.
class ViewBuilder final : public SquareUpdates {
 public:
  ViewBuilder(SViewGrid& grid, WorldContext& world, ViewChange& viewChange, SquareWindow& window,
              SquarePlacement& placement)
      : grid_(grid),
        world_(world),
        viewChange_(viewChange),
        window_(window),
        placement_(placement) {}

  void RebuildAllSquares();
  // The ground storey of a square, and the upper one.
  void BuildSquareDraw(Point at);
  void BuildSquareDraw2(Point at);

  // Places whose records have changed: the game's own code and scripts queue them as they change
  // the window, and the screen has them drawn anew after each tick and each script. A place that
  // is pending already is not queued again.
  void QueueSquareUpdate(const WindowPlace& place) override;
  // Draws the queued places anew, in the order in which they came.
  void ApplySquareUpdates() override;
  [[nodiscard]] const std::vector<SSquareUpdate>& PendingSquareUpdates() const { return pending_; }
  // Forgets the pending places, as before the first game.
  void Reset() { pending_.clear(); }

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

  SViewGrid& grid_;
  WorldContext& world_;
  ViewChange& viewChange_;
  SquareWindow& window_;
  SquarePlacement& placement_;
  SMapObjectGroup groupType_;
  std::vector<SSquareUpdate> pending_;
};
