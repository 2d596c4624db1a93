#include "game/travel/resting.h"

#include "data/player/player.h"
#include "game/events/event_queue.h"
#include "game/events/prompts.h"
#include "game/game_parts.h"
#include "game/time/game_clock.h"
#include "game/time/weather.h"
#include "game/window/sky.h"

namespace {

constexpr int kRestHours = 8;

}  // namespace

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
  SPlayer& player = game_.player;
  const bool rainedBefore = game_.weather.IsRaining();
  game_.clock.PassTime(kRestHours);
  player.ConsumeFoodAndWater();
  game_.sky.SetUpSky();

  const bool rained = rainedBefore || game_.weather.IsRaining();
  if (rained) {
    player.SetHp(player.GetHp() + (player.GetMaxHp() - player.GetHp()) / 2);
    player.SetMana(player.GetMana() + (player.GetMaxMana() - player.GetMana()) / 2);
  } else {
    player.RestoreHp();
    player.RestoreMana();
  }
}
