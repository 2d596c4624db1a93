#include "game/combat/game_action.h"

#include "core/clock/clock.h"
#include "data/player/player.h"
#include "game/combat/action_context.h"
#include "game/motion/motion.h"
#include "game/motion/player_position.h"
#include "game/window/window_area.h"
#include "ui/ui_context.h"

uint32_t SGameAction::Now() const { return game_.ui.clock.GetMilliseconds(); }

bool SGameAction::IsFast() const { return game_.motion.HasFastMoves(); }

void SGameAction::LeanTowards(int direction, int distance) {
  game_.position.jolt = StepOf(direction) * distance;
}

void SGameAction::StandStraight() { game_.position.jolt = {}; }

bool SGameAction::IsStillCarried(const SItem* item) const {
  return item != nullptr && game_.player.GetInventory().IndexOf(item) >= 0;
}
