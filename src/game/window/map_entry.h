#pragma once

struct GameParts;

// Loads the current map of the current world into the window, with its pictures and sounds, and
// builds the view. Set the player's square first. Without a current map it does nothing.
void EnterMap(GameParts& game);

// Makes the pictures and sounds of the types that are marked as used resident, and releases the
// others.
void LoadUsedTypes(GameParts& game);
