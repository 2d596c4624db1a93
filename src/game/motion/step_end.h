#pragma once

#include "core/geometry/geometry.h"

class Ambience;
class MonsterRounds;
class SquareEvents;
class SquareWindow;
class SurfaceTrail;
class ViewBuilder;
class Walkers;
struct PlayerPosition;

// What a finished step sets going: the squares left and entered react, the world notes the
// place, and the monsters, the people and the sounds around take their turn.
class StepEnd {
 public:
  StepEnd(const PlayerPosition& position, SquareWindow& window, ViewBuilder& builder,
          SquareEvents& squareEvents, SurfaceTrail& trail, MonsterRounds& rounds, Walkers& walkers,
          Ambience& ambience)
      : position_(position),
        window_(window),
        builder_(builder),
        squareEvents_(squareEvents),
        trail_(trail),
        rounds_(rounds),
        walkers_(walkers),
        ambience_(ambience) {}

  // The player has come to the middle of a square, from the square `left`.
  void FinishStep(Point left);

 private:
  const PlayerPosition& position_;
  SquareWindow& window_;
  ViewBuilder& builder_;
  SquareEvents& squareEvents_;
  SurfaceTrail& trail_;
  MonsterRounds& rounds_;
  Walkers& walkers_;
  Ambience& ambience_;
};
