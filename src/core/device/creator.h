#pragma once

#include "platform/system_types.h"

// Marks the game's databases, preferences and feature memory as its own.
inline constexpr FourCc kGameCreator = MakeFourCc("Vldr");

// Both the type and the creator of a saved game.
inline constexpr FourCc kSaveGameCode = MakeFourCc("VldS");
