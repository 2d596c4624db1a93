#include "game/combat/player_feedback.h"

#include <optional>

#include "data/items/item_pictures.h"
#include "game/actors/monster_rounds.h"
#include "game/combat/action_list.h"
#include "game/combat/hands.h"
#include "game/combat/reactions.h"
#include "game/game_parts.h"
#include "game/panel/game_panel.h"
#include "game/running_game.h"

void PlayerFeedback::SetHpGauge(int percent) { game_.panel.SetHpGauge(percent); }

void PlayerFeedback::SetManaGauge(int percent) { game_.panel.SetManaGauge(percent); }

void PlayerFeedback::RefreshHands() { game_.hands.SetHandPictures(); }

void PlayerFeedback::QueuePlayerHit(int damage, int side) {
  StartJolt(game_, damage, side);
  SoundRaisedGuard(side);
  game_.rounds.NoteFight();
  game_.game.ChooseMusic();
}

void PlayerFeedback::QueuePoisonHit(int damage) { StartPoisonPang(game_, damage); }

bool PlayerFeedback::SoundRaisedGuard(int side) {
  const std::optional<RaisedGuard> guard = game_.actions.FindGuard(side);
  if (guard && guard->picture != nullptr) guard->picture->PlaySound(game_.sounds);
  return guard.has_value();
}
