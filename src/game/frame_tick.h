#pragma once

#include "ui/state_code.h"

class GameView;
class Prompts;
class SState;
struct GameComponents;

// One frame of the running game: everything moves on, the screen is drawn, and one queued event is
// handled. It stops as soon as the game screen asks for another, and answers with that one. The
// frame orders nearly every component of the screen, and that order is the game's, so it takes
// them all.
[[nodiscard]] StateCode RunFrame(GameComponents& game);

// The view and the controls, without the open dialog.
void DrawViewAndPanel(GameView& view, SState& screen);
// The dialog that is open over the view, if there is one.
void DrawOpenDialog(SState& screen, const Prompts& prompts);
