#pragma once

#include <vector>

#include "game/actors/walker.h"
#include "graphics/view/view_records.h"
#include "world/roles/monster_actions.h"

class MapPlacement;
class NearbyMonsters;
class SquareWindow;
struct ActorContext;
struct PlayerPosition;
struct SViewGrid;
struct WorldContext;

// The people who stroll about near the player.
class Walkers final : public WalkerStops {
 public:
  Walkers(SViewGrid& grid, WorldContext& world, PlayerPosition& position, SquareWindow& window,
          MapPlacement& placement, NearbyMonsters& nearby, ActorContext& actorContext)
      : grid_(grid),
        world_(world),
        position_(position),
        window_(window),
        placement_(placement),
        nearby_(nearby),
        actorContext_(actorContext) {}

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
  MapPlacement& placement_;
  NearbyMonsters& nearby_;
  ActorContext& actorContext_;
  std::vector<SWalker> walkers_;
  std::vector<SSavedSpot> savedSpots_;
};
