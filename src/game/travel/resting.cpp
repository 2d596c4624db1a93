#include "game/travel/resting.h"

#include "data/player/player.h"
#include "game/dialogs/game_dialogs.h"
#include "game/events/event_queue.h"
#include "game/events/prompts.h"
#include "game/game_parts.h"
#include "game/sound/ambience.h"
#include "game/time/game_clock.h"
#include "game/time/weather.h"
#include "game/window/sky.h"

void Resting::QueueRestQuestion() {
  game_.events.Queue([this] {
    game_.prompts.Ask("Do you want to rest here?", kAnswerYesNo, GameMode::RestQuestion,
                      [this](int answer) {
                        if (answer == kAnswerYes) Rest();
                      });
  });
}

// A wet night does only half as much good.
void Resting::Rest() {
  SDialogRest& dialog = game_.dialogs.rest;
  dialog.Open(nullptr);
  game_.prompts.Show(dialog, GameMode::Resting, [this](int /*answer*/) {
    game_.dialogs.rest.Close();
    game_.ambience.UpdateSounds();
  });

  SPlayer& player = game_.player;
  const bool rainedBefore = game_.weather.IsRaining();
  game_.clock.PassTime(SDialogRest::kHours);
  player.ConsumeFoodAndWater();
  game_.sky.SetUpSky();

  const bool rained = rainedBefore || game_.weather.IsRaining();
  dialog.SetRained(rained);
  if (rained) {
    player.SetHp(player.GetHp() + (player.GetMaxHp() - player.GetHp()) / 2);
    player.SetMana(player.GetMana() + (player.GetMaxMana() - player.GetMana()) / 2);
  } else {
    player.RestoreHp();
    player.RestoreMana();
  }
}
