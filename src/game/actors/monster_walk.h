#pragma once

#include "game/actors/nearby_monsters.h"

struct ActorContext;
struct SActiveMonster;

// Sends the monster's sprite off to its place on its target square, which may be its own.
void StartMonsterStep(ActorContext& game, SActiveMonster& record, SquareShare share);

// One frame of the way, across the border of a square and perhaps of a section. True when the
// monster has arrived, or has found the next square full after all.
bool StepActiveMonster(ActorContext& game, SActiveMonster& record);
