/*
 * Passes harm to the player on to the reactions that show it, and for a blow also sounds the
 * raised guard, notes the fight and has the music chosen.
 */
#include "game/combat/player_feedback.h"

#include <optional>

#include "data/items/item_pictures.h"
#include "game/actors/monster_rounds.h"
#include "game/combat/action_list.h"
#include "game/combat/reactions.h"
#include "game/game_context.h"
#include "game/roles/screen_roles.h"

void PlayerFeedback::QueuePlayerHit(int damage, int side) {
  reactions_.StartJolt(damage, side);
  SoundRaisedGuard(side);
  // Noted first, so that the music is chosen with the fight already on record.
  rounds_.NoteFight();
  context_.gameSound.ChooseMusic();
}

void PlayerFeedback::QueuePoisonHit(int damage) { reactions_.StartPoisonPang(damage); }

bool PlayerFeedback::SoundRaisedGuard(int side) {
  const std::optional<RaisedGuard> guard = actions_.FindGuard(side);
  // A guard without a picture, as when no shield is held, makes no sound but still counts as
  // raised.
  if (guard && guard->picture != nullptr) guard->picture->PlaySound(context_.sounds);
  return guard.has_value();
}
