#pragma once

struct GameParts;

// One frame of the running game: everything moves on, the screen is drawn, and one queued event is
// handled. It stops as soon as something switches to another screen.
void RunFrame(GameParts& game);

// The view and the controls, without the open dialog.
void DrawViewAndPanel(GameParts& game);
