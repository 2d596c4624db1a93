#pragma once

#include "core/geometry/geometry.h"

struct GameParts;

enum class Footfall { Step, Echo };

// The player's, on the ground underfoot.
void PlayFootstep(GameParts& game, Footfall footfall);
// A monster's move on that square of the window. It sounds like the floor under the player.
void PlayFloorSoundAt(GameParts& game, Point at);
