#pragma once

#include "core/geometry/geometry.h"
#include "game/actors/monster_handle.h"

// What a monster does in the current round.
enum class RoundState {
  Attack,  // With a blow or a missile.
  Cast,
  Approach,
  Wait,
  Attacking,  // Its attack has begun.
  Retreat,
  GetInLine,
  SideAttack,  // With an area spell, from beside the player's line.
};

// One monster's part in a round. Its squares are the window's.
struct SActiveMonster {
  MonsterHandle monster;
  Point at;
  int slot = 0;  // The monster slot that it held when the round began.
  Point target;
  int targetSlot = 0;  // The monster slot that it will hold on its target square.
  int side = 0;        // The direction from the player to the monster.
  RoundState state = RoundState::Wait;
  bool sideAttack = false;
  Point step;  // What its sprite moves in a frame.
  int framesLeft = 0;

  bool IsMoving() const {
    return state == RoundState::Approach || state == RoundState::Retreat ||
           state == RoundState::GetInLine;
  }
  bool IsAboutToAttack() const {
    return state == RoundState::Attack || state == RoundState::Cast ||
           state == RoundState::SideAttack;
  }
};
