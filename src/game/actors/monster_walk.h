#pragma once

#include "game/actors/nearby_monsters.h"

class SquarePlacement;
class SquareWindow;
struct Footing;
struct SActiveMonster;
struct SViewGrid;

// Sends the monster's sprite off to its place on its target square, which may be its own. Its
// steps sound like the floor under the player.
void StartMonsterStep(SViewGrid& grid, const NearbyMonsters& nearby, const Footing& footing,
                      SActiveMonster& record, SquareShare share);

// One frame of the way, across the border of a square and perhaps of a section. True when the
// monster has arrived, or has found the next square full after all.
bool StepActiveMonster(SViewGrid& grid, const SquareWindow& window, SquarePlacement& placement,
                       SActiveMonster& record);
