/*
 * Passes the beginning of a step or bump on: ClearWay handles both monster slots of the target,
 * BeginStep starts the hands, monsters, walkers and clock in that order, and BeginBump moves on
 * the walkers alone.
 */
#include "game/motion/step_start.h"

#include "game/actors/monster_rounds.h"
#include "game/actors/walkers.h"
#include "game/roles/hand_bob.h"
#include "game/time/game_clock.h"
#include "game/window/square_window.h"

void StepStart::ClearWay(Point target) {
  for (const SMonster* person :
       {window_.GetMonsterInSlot(target, 0), window_.GetMonsterInSlot(target, 1)}) {
    if (person) walkers_.MakeWay(*person);
  }
}

void StepStart::BeginStep(Point target) {
  hands_.StartHandBob();
  if (!window_.IsSurface()) rounds_.WalkWithPlayer(target);
  walkers_.UpdateWalkers();
  // Last, for the end of a sentence takes the player away.
  clock_.TickMinute();
}

void StepStart::BeginBump() { walkers_.UpdateWalkers(); }
