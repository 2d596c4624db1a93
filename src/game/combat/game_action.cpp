/*
 * Gives actions their shared access to the clock, the player's speed and inventory, and the lean
 * of the view.
 */
#include "game/combat/game_action.h"

#include "core/clock/clock.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "game/motion/motion.h"
#include "game/motion/player_position.h"
#include "game/window/window_area.h"
#include "ui/ui_context.h"

uint32_t SGameAction::Now() const { return stage_.services.ui.clock.GetMilliseconds(); }

bool SGameAction::IsFast() const { return stage_.motion.HasFastMoves(); }

void SGameAction::LeanTowards(int direction, int distance) {
  // Replaces the previous lean instead of adding to it, so a growing lunge needs a growing
  // distance.
  stage_.position.jolt = StepOf(direction) * distance;
}

void SGameAction::StandStraight() { stage_.position.jolt = {}; }

bool SGameAction::IsStillCarried(const SItem* item) const {
  return item != nullptr && stage_.services.player.GetInventory().IndexOf(item) >= 0;
}
