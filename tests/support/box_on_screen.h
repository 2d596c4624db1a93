#pragma once

class GameDriver;

// For a box that has just opened by itself in front, as the game's failures and warnings do: it
// lies wholly on the screen, on every page, outlasts a hasty Select, and is read to its end and
// answered with Ok.
void AnswerBoxWithinTheScreen(GameDriver& game);
