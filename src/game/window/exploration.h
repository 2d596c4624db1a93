#pragma once

class SquareWindow;
struct PlayerPosition;

// Puts the player's square, and what can be seen up to three squares ahead, on the automap.
void MarkExplored(SquareWindow& window, const PlayerPosition& position);
