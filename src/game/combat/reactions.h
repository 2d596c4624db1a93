#pragma once

struct ActionContext;

// The actions in which the player's body answers what is done to it. A side is the direction from
// which the harm comes.

// Jolts the view, and shows the damage on the portrait. The side may be PlayerView::kNoSide.
void StartJolt(ActionContext& game, int damage, int side);
void StartPoisonPang(ActionContext& game, int damage);
// All that a paralysed player manages of an attack.
void StartStruggle(ActionContext& game);
// Raises the shield after so many frames, and lowers it again.
void QueueGuard(ActionContext& game, int delay, int side);
