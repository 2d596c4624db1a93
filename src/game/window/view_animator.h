#pragma once

#include <vector>

#include "core/geometry/geometry.h"
#include "script/square_update.h"

class SMapObjectType;
class SquareWindow;
class ViewBuilder;
struct GameContext;
struct PlayerPosition;
struct SViewGrid;
struct WorldContext;

// Keeps the view records around the player alive: flames, light, water and moving doors.
class ViewAnimator {
 public:
  ViewAnimator(const GameContext& context, SViewGrid& grid, WorldContext& world,
               PlayerPosition& position, SquareWindow& window, ViewBuilder& builder)
      : context_(context),
        grid_(grid),
        world_(world),
        position_(position),
        window_(window),
        builder_(builder) {}

  void Reset() { floors_.clear(); }

  // Lists the animated floors that the window uses.
  void CollectKind3Types();
  // Moves each of them on by one picture.
  void TickKind3Frames();

  // Animates the objects, or what is on the walls, or both, and works out the light.
  void PrepareView(bool objects, bool sides);
  // Gives the doors near the player their tick.
  void ScanObjectsAround();

 private:
  struct AnimatedFloor {
    const SMapObjectType* type = nullptr;
    int frame = 0;
  };

  void AnimateObject(Point at);
  void AnimateSides(Point at, Storey storey);

  const GameContext& context_;
  SViewGrid& grid_;
  WorldContext& world_;
  PlayerPosition& position_;
  SquareWindow& window_;
  ViewBuilder& builder_;
  std::vector<AnimatedFloor> floors_;
};
