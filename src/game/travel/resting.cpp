/*
 * Asks through the event queue whether to rest and, on a yes, passes the hours of the night at
 * once behind the open rest dialog. The dialog is told afterwards whether it rained, and health
 * and mana are refilled to match.
 */
#include "game/travel/resting.h"

#include "data/player/player.h"
#include "game/dialogs/game_dialogs.h"
#include "game/events/event_queue.h"
#include "game/events/game_boxes.h"
#include "game/events/prompts.h"
#include "game/game_context.h"
#include "game/sound/ambience.h"
#include "game/time/game_clock.h"
#include "game/time/weather.h"
#include "game/window/sky.h"

void Resting::QueueRestQuestion() {
  events_.Queue([this] {
    boxes_.Ask("Do you want to rest here?", kAnswerYesNo, GameMode::RestQuestion,
               [this](int answer) {
                 if (answer == kAnswerYes) Rest();
               });
  });
}

// A wet night does only half as much good.
void Resting::Rest() {
  SDialogRest& dialog = dialogs_.rest;
  dialog.Open(nullptr);
  prompts_.Show(dialog, GameMode::Resting, [this](int /*answer*/) {
    dialogs_.rest.Close();
    ambience_.UpdateSounds();
  });

  SPlayer& player = context_.player;
  // Read before the clock moves as well as after, so that rain at either end of the night counts.
  const bool rainedBefore = weather_.IsRaining();
  clock_.PassTime(SDialogRest::kHours);
  player.ConsumeFoodAndWater();
  sky_.SetUpSky();

  const bool rained = rainedBefore || weather_.IsRaining();
  dialog.SetRained(rained);
  if (rained) {
    // Half of what is missing, rounded down: 10 of 25 becomes 10 + 15 / 2 = 17.
    player.SetHp(player.GetHp() + (player.GetMaxHp() - player.GetHp()) / 2);
    player.SetMana(player.GetMana() + (player.GetMaxMana() - player.GetMana()) / 2);
  } else {
    player.RestoreHp();
    player.RestoreMana();
  }
}
