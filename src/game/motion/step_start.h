#pragma once

#include "core/geometry/geometry.h"

class GameClock;
class HandBob;
class MonsterRounds;
class SquareWindow;
class Walkers;

// What a step or a bump that begins sets going: the people in the way make room, the hands bob,
// the monsters below ground follow, the walkers move on, and a step takes a minute.
class StepStart {
 public:
  StepStart(SquareWindow& window, Walkers& walkers, HandBob& hands, MonsterRounds& rounds,
            GameClock& clock)
      : window_(window), walkers_(walkers), hands_(hands), rounds_(rounds), clock_(clock) {}

  // Before the step onto `target`: the people who stand there make way.
  void ClearWay(Point target);
  // Once the step onto `target` is under way.
  void BeginStep(Point target);
  // Once a refused step has turned into a bump.
  void BeginBump();

 private:
  SquareWindow& window_;
  Walkers& walkers_;
  HandBob& hands_;
  MonsterRounds& rounds_;
  GameClock& clock_;
};
