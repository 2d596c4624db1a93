#pragma once

#include <vector>

#include "game/actors/walker.h"
#include "graphics/view/view_records.h"

struct GameParts;

// The people who stroll about near the player.
class Walkers {
 public:
  explicit Walkers(GameParts& game) : game_(game) {}

  void Reset();

  // After the player has moved: takes in those who are near now, and lets the others go.
  void UpdateWalkers();
  void TickWalkers();

  // Null for a person who is not near.
  SWalker* FindWalker(const SMonster& person);
  // The player is about to step onto the person's square.
  void MakeWay(const SMonster& person);
  // The person waits, and faces the player.
  void StopWalker(const SMonster& person);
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

  GameParts& game_;
  std::vector<SWalker> walkers_;
  std::vector<SSavedSpot> savedSpots_;
};
