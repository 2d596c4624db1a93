#pragma once

#include "pack/world/world_build.h"

namespace pack {

// Notes, as used at `place`, every name that the game's own code looks up in its worlds.
void UseRequiredNames(WorldBuild& build, const Place& place);

}  // namespace pack
