/*
 * Puts the player's commands through checks in a fixed order. A busy screen swallows a command
 * silently, then a map flag or the player's condition may refuse it with a message, and only after
 * that is the work handed on. A refusal is itself queued as an event, and a waiting event makes
 * the screen busy, so repeated presses do not pile up messages.
 */
#include "game/combat/player_commands.h"

#include <string_view>

#include "data/player/player.h"
#include "game/actors/monster_rounds.h"
#include "game/actors/nearby_monsters.h"
#include "game/combat/action_list.h"
#include "game/combat/command_actions.h"
#include "game/events/event_queue.h"
#include "game/events/prompts.h"
#include "game/game_context.h"
#include "game/roles/move_under_way.h"
#include "game/travel/resting.h"
#include "game/window/square_window.h"
#include "world/map/map.h"

namespace {

bool MapHas(const SquareWindow& window, MapFlag flag) { return window.GetMap()->Has(flag); }

// Empty when nothing keeps the player from resting.
std::string_view ReasonNotToRest(const SquareWindow& window, const NearbyMonsters& nearby,
                                 const SPlayer& player) {
  // The order decides which reason is shown when several apply: a poisoned player on a NoRest map
  // is told only about the map.
  if (MapHas(window, MapFlag::NoRest)) return "You cannot rest here.";
  if (nearby.MonstersAround()) return "There are monsters around - you cannot rest here.";
  if (player.GetPoison() != 0) return "You're poisoned - resting would be lethal.";
  if (player.HasFoodAndWater()) return {};
  // Both texts follow from the same failed test for food and water; only the advice depends on the
  // race.
  return player.IsUndeadRace()
             ? "You need food and water to rest.\r"
               "As an undead, you can eat rotten food and drink even contaminated water."
             : "You need food and water to rest.\r"
               "Rotten food and contaminated water don't apply.";
}

}  // namespace

void PlayerCommands::CmdAttack() {
  if (IsBusy()) return;
  if (MapHas(window_, MapFlag::NoAttack)) {
    return events_.QueueMessage("Attack is forbidden on this map.");
  }
  started_.Attack();
}

void PlayerCommands::CmdMagic() {
  if (IsBusy()) return;
  if (MapHas(window_, MapFlag::NoMagic)) {
    return events_.QueueMessage("Magic is forbidden on this map.");
  }
  if (context_.player.HasMagicImmunity()) {
    return events_.QueueMessage("You have active magic immunity effect.");
  }
  started_.OpenSpellbook();
}

void PlayerCommands::CmdPotions() {
  if (IsBusy()) return;
  // No map flag is asked here, so potions are offered even where attack and magic are forbidden.
  started_.OfferPotions();
}

void PlayerCommands::CmdRest() {
  if (IsBusy()) return;
  const std::string_view refusal = ReasonNotToRest(window_, nearby_, context_.player);
  if (!refusal.empty()) return events_.QueueMessage(refusal);
  resting_.QueueRestQuestion();
}

bool PlayerCommands::IsBusy() const {
  // One pending thing is enough to hold back a command: a move, a prompt, a running action, a
  // waiting event or the monsters' round.
  return motion_.IsMoving() || !prompts_.IsPlaying() || !actions_.IsEmpty() || !events_.IsEmpty() ||
         rounds_.IsBusy();
}
