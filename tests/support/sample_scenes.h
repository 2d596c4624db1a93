#pragma once

#include "graphics/renderer/rain.h"

class ViewStage;

// Busy scenes around square (17, 17) that between them hold every kind of thing, with pictures of
// the sizes that real worlds use. The player stands on that square and looks north.

// A street under the sky: roofs, a bridge, layered floors, trees, people and hands.
void BuildSampleTown(ViewStage& stage);
// Closed halls: doors, pillars, a pit, torches, a web, monsters and items.
void BuildSampleDungeon(ViewStage& stage);

inline constexpr RainStyle kSampleRain = {10 << 16,  8 << 16,   20 << 16,
                                          400 << 16, 600 << 16, 0xA534};
