/*
 * Moves the game's minute count forward and deals out the consequences to the player, the monsters
 * nearby, the weather, the prison and the maps. A single minute runs the whole round of poison,
 * wear, jail and light, while a longer span goes through Skip, which leaves those out. Either way
 * Advance moves the clock. A jail term that ends within TickMinute calls back into PassTime, so
 * the clock can jump by days in the middle of a minute's round.
 */
#include "game/time/game_clock.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/stream/stream.h"
#include "data/monsters/monster_type.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "game/roles/prison.h"
#include "game/roles/sky_setup.h"
#include "game/roles/weather_cycle.h"
#include "game/view_change.h"
#include "game/window/square_window.h"
#include "game/window/view_builder.h"
#include "game/window/window_area.h"
#include "world/database/world_db_set.h"
#include "world/monsters/monster_magic.h"

namespace {

// Two thousand years, which leaves room for any sum of two times.
constexpr int32_t kLastMinute = std::numeric_limits<int32_t>::max() / 2;
// How far from the player, in squares, the effects on monsters wear off.
constexpr int kEffectReach = 7;
// Dawn, day, dusk and night.
constexpr std::array kHoursOfChangingLight{6, 8, 20, 22};

}  // namespace

void GameClock::Serialize(SStream& stream) {
  stream.Value32s(now_.minutes);
  // A loaded time is brought back into the range that Advance keeps.
  now_.minutes = std::clamp(now_.minutes, 0, kLastMinute);
}

void GameClock::TickMinute() {
  const int day = now_.GetDay();
  Advance(1);
  if (context_.player.GetPoison() != 0) context_.player.ApplyPoisonTick();
  context_.player.TickItemWear();
  ExpireEffects(1);
  OnHourPassed();
  weather_.TickMinute();
  if (now_.GetDay() != day) context_.worlds.NewDay();
}

void GameClock::PassTime(int hours) {
  const GameTime before = now_;
  // Widened before the product, so that a large count can't overflow int before Advance clamps the
  // sum.
  Skip(int64_t{hours} * GameTime::kMinutesPerHour);
  if (now_.GetDay() != before.GetDay() || now_.IsNight() != before.IsNight()) RefreshSurroundings();
}

void GameClock::PassTimeDHM(int days, int hours, int minutes) {
  Skip(int64_t{days} * GameTime::kMinutesPerDay + int64_t{hours} * GameTime::kMinutesPerHour +
       minutes);
  RefreshSurroundings();
}

void GameClock::Skip(int64_t minutes) {
  const int day = now_.GetDay();
  ExpireEffects(Advance(minutes));
  // One call, however many days went by.
  if (now_.GetDay() != day) context_.worlds.NewDay();
  weather_.Reroll();
}

int GameClock::Advance(int64_t minutes) {
  const int32_t before = now_.minutes;
  now_.minutes = static_cast<int32_t>(std::clamp<int64_t>(before + minutes, 0, kLastMinute));
  // Effects expire by the time that really passed: two minutes before kLastMinute, a skip of 60
  // answers 2.
  return now_.MinutesSince(before);
}

void GameClock::RefreshSurroundings() {
  if (!window_.GetMap()) return;
  sky_.SetUpSkyAndPeople();
  builder_.RebuildAllSquares();
  viewChange_.Mark();
}

void GameClock::ExpireEffects(int minutes) {
  context_.player.ExpireEffects(minutes);
  TickSquareEffects(minutes);
}

void GameClock::TickSquareEffects(int minutes) {
  const SquareWindow& window = window_;
  for (const Point at : WindowArea::Around(position_.square, kEffectReach)) {
    for (const int slot : {0, 1}) {
      SMonster* monster = window.GetMonsterInSlot(at, slot);
      if (!monster || monster->type->IsPerson() || !window.IsMonsterShown(at, *monster)) continue;
      MonsterMagic({world_, *window.GetMapOfSquare(at), *monster}).TickEffects(minutes);
    }
  }
}

// Despite its name it runs every minute: the jail term is checked each time, the light only at
// minute 0 of the four listed hours.
void GameClock::OnHourPassed() {
  jail_.CheckTerm();
  if (now_.GetMinute() == 0 && std::ranges::count(kHoursOfChangingLight, now_.GetHour()) != 0) {
    RefreshSurroundings();
  }
}
