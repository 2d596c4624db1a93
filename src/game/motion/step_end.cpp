/*
 * Runs what follows a finished step in a fixed order: exploration, the events of the square left,
 * those of the square entered, then trail, monsters, walkers and sounds.
 */
#include "game/motion/step_end.h"

#include "game/actors/monster_rounds.h"
#include "game/actors/walkers.h"
#include "game/interaction/square_events.h"
#include "game/motion/player_position.h"
#include "game/motion/step_rules.h"
#include "game/roles/surface_trail.h"
#include "game/sound/ambience.h"
#include "game/window/exploration.h"
#include "game/window/square_window.h"
#include "game/window/view_builder.h"

void StepEnd::FinishStep(Point left) {
  // A copy: if a step-off event moves the player, the step-on events still go to this square.
  const Point here = position_.square;
  MarkExplored(window_, position_);
  squareEvents_.RunSquareEvents({Trigger::StepOff, kObjectLayer, left});
  if (IsDoorway(window_.GetSquare(here))) builder_.BuildSquareDraw(here);
  squareEvents_.RunSquareEvents({Trigger::StepOn, kObjectLayer, here});

  trail_.NoteSurfacePosition();
  rounds_.UpdateActiveMonsters();
  walkers_.UpdateWalkers();
  ambience_.UpdateSounds();
}
