/*
 * Refreshes what surrounds the player after a move, ending the fight before the monster list is
 * cleared or updated.
 */
#include "game/travel/neighbourhood.h"

#include "game/actors/monster_rounds.h"
#include "game/actors/walkers.h"
#include "game/panel/target_boxes.h"
#include "game/sound/ambience.h"

void Neighbourhood::CatchUp(bool mapChanged) {
  walkers_.UpdateWalkers();
  ambience_.UpdateSounds();
  rounds_.EndFight();
  if (mapChanged) {
    rounds_.ClearMonsterList();
  } else {
    rounds_.UpdateActiveMonsters();
  }
  targets_.UpdateTargetText();
}
