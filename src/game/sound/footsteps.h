#pragma once

#include "core/geometry/geometry.h"

class SPlayer;
class SSoundTable;
class SquareWindow;
struct PlayerPosition;

// Where the player stands, for the sounds of the ground.
struct Footing {
  const SPlayer& player;
  SSoundTable& sounds;
  const PlayerPosition& position;
  const SquareWindow& window;
};

enum class Footfall { Step, Echo };

// The player's, on the ground underfoot.
void PlayFootstep(const Footing& game, Footfall footfall);
// A monster's move on that square of the window. It sounds like the floor under the player.
void PlayFloorSoundAt(const Footing& game, Point at);
