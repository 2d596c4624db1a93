#pragma once

#include <vector>

#include "game/actors/walker.h"
#include "graphics/view/view_records.h"
#include "world/roles/monster_actions.h"

class NearbyMonsters;
struct WorldContext;

// The people who stroll about near the player.
class Walkers final : public WalkerStops {
 public:
  Walkers(SViewGrid& grid, WorldContext& world, SRandom& random, PlayerPosition& position,
          SquareWindow& window, SquarePlacement& placement, NearbyMonsters& nearby,
          TargetBoxes& targets, const WalkTargets& monsterSteps)
      : grid_(grid),
        world_(world),
        position_(position),
        window_(window),
        placement_(placement),
        nearby_(nearby),
        ground_{grid, random, position, window, placement, targets, monsterSteps, *this} {}
  Walkers(const Walkers&) = delete;
  Walkers& operator=(const Walkers&) = delete;

  void Reset();

  // After the player has moved: takes in those who are near now, and lets the others go.
  void UpdateWalkers();
  void TickWalkers();

  // Null for a person who is not near.
  SWalker* FindWalker(const SMonster& person);
  // The player is about to step onto the person's square.
  void MakeWay(const SMonster& person);
  // The person waits, and faces the player.
  void StopWalker(const SMonster& person) override;
  void RemoveWalker(const SMonster& person);

  // Before the window moves to another section: the next UpdateWalkers puts everybody back at
  // their places inside their squares.
  void SaveMonsterSpots();

  // Takes the people off the window, for the night or to have them placed again.
  void SendPeopleHome();
  void RefreshMapMonsters();

 private:
  struct SSavedSpot {
    MonsterHandle person;
    SViewMonster sprite;
  };

  void StartIdleWalkers();
  void RestoreWalkerSpot(const SMonster& person);
  void DropLostWalkers();
  void TakePeopleOffSquares();

  SViewGrid& grid_;
  WorldContext& world_;
  PlayerPosition& position_;
  SquareWindow& window_;
  SquarePlacement& placement_;
  NearbyMonsters& nearby_;
  // Each walker keeps a pointer to it.
  const WalkerGround ground_;
  std::vector<SWalker> walkers_;
  std::vector<SSavedSpot> savedSpots_;
};
