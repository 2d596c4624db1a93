/*
 * Settles the player on a new square and, in a separate call, lets the object there react.
 * SettleIn brings the surroundings up to date before it draws, so that the picture shows them as
 * the move has left them.
 */
#include "game/travel/arrival.h"

#include "data/player/player.h"
#include "data/roles/player_hands.h"
#include "game/actors/nearby_monsters.h"
#include "game/game_context.h"
#include "game/interaction/square_events.h"
#include "game/motion/player_position.h"
#include "game/roles/screen_roles.h"
#include "game/screen_presence.h"
#include "game/travel/neighbourhood.h"
#include "game/window/exploration.h"
#include "game/window/square_window.h"
#include "ui/state.h"

void Arrival::SettleIn(bool mapChanged) {
  MarkExplored(window_, position_);
  neighbourhood_.CatchUp(mapChanged);
  EndParalysis();
  nearby_.UpdateMonstersAround();

  screen_.Invalidate();
  // Off screen nothing is drawn, but the invalidation and the timer's reset still happen.
  if (presence_.IsOnScreen()) screen_.Draw();
  screen_.ResetTimer();
}

void Arrival::RunArriveEvents() {
  const Point here = position_.square;
  const SMapSquare* square = window_.GetSquare(here);
  // No square or no object there means no events.
  if (square && window_.GetObjectAt(here, square->objectObjectId)) {
    squareEvents_.RunSquareEvents({Trigger::Arrive, kObjectLayer, here});
  }
}

void Arrival::EndParalysis() {
  // Without this check each move would queue the message.
  if (!context_.player.IsParalyzed()) return;
  context_.messages.QueueMessage("You're no longer paralyzed.");
  context_.player.RemoveEffectsOfKind(EffectKind::Paralyze);
  hands_.RefreshHands();
}
