#pragma once

struct GameComponents;

// One frame of the running game: everything moves on, the screen is drawn, and one queued event is
// handled. It stops as soon as something switches to another screen.
void RunFrame(GameComponents& game);

// The view and the controls, without the open dialog.
void DrawViewAndPanel(GameComponents& game);
