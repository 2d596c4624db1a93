#pragma once

#include <optional>

#include "core/geometry/geometry.h"
#include "game/actors/monster_handle.h"

class SRandom;
class SquarePlacement;
class SquareWindow;
class TargetBoxes;
class WalkTargets;
class Walkers;
struct PlayerPosition;
struct SViewGrid;

// What the people near the player walk among, and each other. Their list keeps it for them.
struct WalkerGround {
  SViewGrid& grid;
  SRandom& random;
  const PlayerPosition& position;
  const SquareWindow& window;
  SquarePlacement& placement;
  TargetBoxes& targets;
  const WalkTargets& monsterSteps;
  Walkers& walkers;
};

enum class WalkerState { Idle, Walking, Waiting, Turning };

// What one person near the player is doing. The person must still be on its map.
class SWalker {
 public:
  SWalker(const WalkerGround& ground, MonsterHandle person, Point at)
      : ground_(&ground), person_(person), at_(at) {}

  const MonsterHandle& Person() const { return person_; }
  WalkerState GetState() const { return state_; }
  // In the window.
  Point GetSquare() const { return at_; }
  void SetSquare(Point at) { at_ = at; }

  // These two go together: the first chooses what to do next, the second starts it.
  void Think();
  void Start();
  void Tick();
  // Waits, and faces the player.
  void Stop();

 private:
  bool TurnToNeighbour(int roll);
  void TurnTo(int facing);
  void StartWaiting();
  void StartWalking();
  // The step to a free square next to its own, or (0, 0).
  Point ChooseHeading() const;
  bool MayEnter(Point heading) const;
  void Move();

  const WalkerGround* ground_;
  MonsterHandle person_;
  Point at_;
  WalkerState state_ = WalkerState::Idle;
  int timer_ = 0;  // The steps still to go, or the time still to wait.
  Point step_;     // Of the sprite, inside its square.
  int targetFacing_ = 0;
  std::optional<int> turnVia_;  // A facing that shows on the way round.
  int turnDelay_ = 0;
};
