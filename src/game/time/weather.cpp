/*
 * Ties the rain to the sky on two clocks: TickMinute follows game time to drift the rain and roll
 * for thunder, and TickLightning follows real seconds to end the flash. The flags lightning_ and
 * thunderIsFar_, with thunderSecond_, carry a flash from one to the other. The sky is set up after
 * lightning_ changes, not before.
 */
#include "game/time/weather.h"

#include <algorithm>

#include "core/clock/clock.h"
#include "core/random/random.h"
#include "core/sound/sound_table.h"
#include "core/stream/stream.h"
#include "game/game_context.h"
#include "game/motion/player_position.h"
#include "game/time/game_clock.h"
#include "game/window/sky.h"
#include "game/window/square_window.h"
#include "ui/ui_context.h"

namespace {

constexpr int kMostCloud = 100;
constexpr uint32_t kSecondsBetweenThunder = 10;
// A roll of 0..99 must be above these.
constexpr int kThunderRoll = 80;
constexpr int kFarThunderRoll = 50;

}  // namespace

void Weather::Reset() {
  cloud_ = 0;
  skyName_.clear();
  rain_ = {};
  lightning_ = false;
}

void Weather::Serialize(SStream& stream, int version) {
  stream.Value32s(cloud_);
  cloud_ = std::clamp(cloud_, 0, kMostCloud);
  stream.String(skyName_);
  rain_.Serialize(stream, version);
}

void Weather::Reroll() {
  rain_.Reroll(cloud_, context_.random);
  ShowRain();
}

void Weather::TickMinute() {
  rain_.TickMinute(context_.random);
  if (IsOutdoors()) {
    RollThunder();
  } else {
    // Being indoors ends a flash here, and then TickLightning plays no far thunder for it.
    lightning_ = false;
    sky_.SetUpSky();
  }
  ShowRain();
}

void Weather::RollThunder() {
  const uint32_t second = context_.ui.clock.GetSeconds();
  // The roll is made only in heavy rain and once the pause is over; 81..99 pass, 19 in 100.
  if (GetRainIntensity() < RainDrift::kHeavy || second - thunderSecond_ <= kSecondsBetweenThunder ||
      context_.random.Next(100) <= kThunderRoll) {
    return;
  }
  thunderIsFar_ = context_.random.Next(100) > kFarThunderRoll;
  if (!thunderIsFar_) context_.sounds.PlaySound("bsnd_thunderclose");
  thunderSecond_ = second;
  lightning_ = true;
  sky_.SetUpSky();
}

void Weather::TickLightning() {
  if (!lightning_ || context_.ui.clock.GetSeconds() == thunderSecond_) return;
  // Far thunder follows the flash, while a close one has already sounded with it in RollThunder.
  if (thunderIsFar_) context_.sounds.PlaySound("bsnd_thunderfar");
  lightning_ = false;
  sky_.SetUpSky();
}

void Weather::ShowRain() { sky_.SetViewParams(GetRainIntensity() == 0); }

int Weather::GetFacing() const { return position_.Facing(); }

bool Weather::IsOutdoors() const { return window_.IsSurface(); }

bool Weather::IsNight() const { return clock_.Now().IsNight(); }

// The rain keeps its course until the next Reroll reads the new cloud.
void Weather::SetWeatherCloud(std::string_view skyName, int cloud) {
  skyName_ = skyName;
  cloud_ = std::clamp(cloud, 0, kMostCloud);
  sky_.SetUpSky();
}
