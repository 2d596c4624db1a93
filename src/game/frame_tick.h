#pragma once

#include "ui/state_code.h"

struct GameComponents;

// One frame of the running game: everything moves on, the screen is drawn, and one queued event is
// handled. It stops as soon as the game screen asks for another, and answers with that one.
[[nodiscard]] StateCode RunFrame(GameComponents& game);

// The view and the controls, without the open dialog.
void DrawViewAndPanel(GameComponents& game);
// The dialog that is open over the view, if there is one.
void DrawOpenDialog(GameComponents& game);
