/*
 * Scales one random draw to a range, multiplying in 64 bits so wide ranges cannot overflow.
 */
#include "graphics/fixed_math.h"

#include "core/random/random.h"

int RandomRange(SRandom& random, int low, int high) {
  constexpr int kTop = 32767;
  return low + static_cast<int>((int64_t{high} - low) * random.Next(kTop + 1) / kTop);
}
