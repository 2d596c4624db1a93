#pragma once

#include "core/geometry/geometry.h"

struct ActionContext;
struct MonsterInPlay;
struct SFpsItem;

// A blow or a shot of the player, as it arrives.
struct Blow {
  // The pictures of what strikes, which have the sounds of a hit. Either may be null.
  const SFpsItem* weapon = nullptr;
  const SFpsItem* secondWeapon = nullptr;
  int reductionPercent = 0;
};

// Strikes the selected monster on that window square, or else its objects. The monsters then get
// their round.
void HitSquareAt(ActionContext& game, Point at, const Blow& blow);
// A monster's missile has met another monster on its way.
void MissileHitsMonster(ActionContext& game, const MonsterInPlay& shooter, Point at);
