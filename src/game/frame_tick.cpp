/*
 * Runs a frame in a fixed order: timers, world, view, one queued event, open dialog. The timers
 * are advanced once at the top, and the later steps ask which of them fired. After the world, the
 * event and the dialog, a pending switch of screen ends the frame at once. The mode in Prompts
 * decides what is held back: a steal question stops TickMonstersAround and the walkers, an open
 * dialog stops the player's actions and the queued events.
 */
#include "game/frame_tick.h"

#include "core/clock/clock.h"
#include "game/game_components.h"
#include "game/interaction/interaction.h"
#include "ui/state.h"

namespace {

// While the player thinks about robbing somebody, nobody stirs.
bool ActorsStandStill(const GameComponents& game) {
  return game.prompts.GetMode() == GameMode::StealQuestion;
}

bool IsInTransition(const GameComponents& game) {
  return game.prompts.GetMode() == GameMode::Transition;
}

void AnimateSurroundings(GameComponents& game, const FrameTimers& timers) {
  game.weather.TickLightning();
  if (timers.floors.Fired()) game.animator.TickKind3Frames();
  // One call serves both timers, so the view is prepared once even when both fire.
  if (timers.objects.Fired() || timers.sides.Fired()) {
    game.animator.PrepareView(timers.objects.Fired(), timers.sides.Fired());
  }
  if ((timers.monstersIdle.Fired() || timers.monstersActing.Fired()) && !ActorsStandStill(game)) {
    game.nearby.TickMonstersAround(timers.monstersIdle.Fired(), timers.monstersActing.Fired());
  }
  if (timers.doors.Fired()) game.animator.ScanObjectsAround();
  if (timers.sky.Fired() && game.sky.IsDrifting()) game.sky.Drift();
}

void FollowChangesInSight(GameComponents& game, bool moveEnded) {
  const bool moving = game.motion.IsMoving();
  if (!moving && (moveEnded || game.viewChange.IsMarked() || game.targets.IsDirty())) {
    game.targets.UpdateTargetText();
  }
  // In a step round a mark is left set, so the update is made up on a later movement tick.
  if ((moving || game.viewChange.IsMarked()) && !game.rounds.IsStepRound()) {
    game.viewChange.Clear();
    game.nearby.UpdateMonstersAround();
  }
  if (moving || moveEnded) game.panel.InvalidateMap();
}

void MoveWorld(GameComponents& game, const FrameTimers& timers) {
  game.ambience.TickVoices();
  game.motion.TickFootstepEcho();
  // Advance is called only on a movement tick, so moveEnded is false in all other frames.
  const bool moveEnded = timers.movement.Fired() && game.motion.Advance();
  game.rounds.TickMonsters();
  AnimateSurroundings(game, timers);
  if (timers.movement.Fired()) FollowChangesInSight(game, moveEnded);
  if (timers.walkers.Fired() && !ActorsStandStill(game)) game.walkers.TickWalkers();

  if (IsInTransition(game)) game.transition.BeforeDrawing();
  if (game.prompts.IsPlaying()) game.actions.RunPlayerAction();
}

void TakeNextEvent(GameComponents& game) {
  // The queue waits during a transition. Otherwise an event is taken only when the action list is
  // empty, so a queued box does not open while an action is still under way.
  if (IsInTransition(game)) {
    game.transition.AfterDrawing();
  } else if (game.prompts.IsPlaying() && game.actions.IsEmpty()) {
    game.events.ProcessEvent();
  }
}

void TickOpenDialog(GameComponents& game) {
  SDialog* open = game.screen.SubDialog();
  if (!open || game.prompts.CoversScreen()) return;
  open->HandleTick();
  game.screen.FinishSubDialogEvent();
}

}  // namespace

StateCode RunFrame(GameComponents& game) {
  FrameTimers& timers = game.clock.Timers();
  timers.Advance(game.ui.clock.GetMilliseconds());
  MoveWorld(game, timers);
  if (game.presence.HasSwitch()) return game.presence.TakeSwitch();

  DrawViewAndPanel(game.view, game.screen);
  TakeNextEvent(game);
  if (game.presence.HasSwitch()) return game.presence.TakeSwitch();

  TickOpenDialog(game);
  if (game.presence.HasSwitch()) return game.presence.TakeSwitch();
  DrawOpenDialog(game.screen, game.prompts);
  return StateCode::Stay;
}

void DrawViewAndPanel(GameView& view, SState& screen) {
  view.DrawView();
  screen.Paint();
}

// The view is drawn under the dialog in every frame.
void DrawOpenDialog(SState& screen, const Prompts& prompts) {
  SDialog* open = screen.SubDialog();
  if (!open) return;
  if (!prompts.CoversScreen()) open->Invalidate();
  open->Draw();
}
