#pragma once

#include "core/random/random.h"

// Each draws one number from 0 to 99.
inline bool RollsAbove(SRandom& random, int percent) { return random.Next(100) > percent; }
inline bool RollsBelow(SRandom& random, int percent) { return random.Next(100) < percent; }
