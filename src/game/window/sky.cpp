#include "game/window/sky.h"

#include <algorithm>
#include <optional>

#include "data/content.h"
#include "game/actors/walkers.h"
#include "game/game_parts.h"
#include "game/motion/directions.h"
#include "game/time/game_clock.h"
#include "game/time/weather.h"
#include "game/window/placement.h"
#include "game/window/square_window.h"
#include "graphics/display/display.h"
#include "graphics/renderer/renderer.h"
#include "graphics/view/view_grid.h"
#include "ui/ui_context.h"
#include "world/map/map.h"
#include "world/objects/map_object_type.h"

namespace {

// How many squares the player sees in the best light.
constexpr int kSightOutdoors = 7;
constexpr int kSightIndoors = 6;

constexpr int kDriftPerFrame = kViewDegree / 32;

// For worlds that have no sky for the hour: no picture, and black fog.
constexpr SkyChoice kNoSky{.light = 100};

constexpr int kOne = 0x10000;
constexpr Rgb565 kRainColourMask = 0xEF7D;
constexpr Rgb565 kRainByDay = 0xA534 & kRainColourMask;
constexpr Rgb565 kRainByNight = 0x6B4D & kRainColourMask;

constexpr RainStyle RainIn(Rgb565 colour) {
  return {.angle = 10 * kOne,
          .minLength = 8 * kOne,
          .maxLength = 20 * kOne,
          .minSpeed = 400 * kOne,
          .maxSpeed = 600 * kOne,
          .colour = colour};
}

SkyChoice ChooseSky(GameParts& game) {
  const SSkyTypeTable& skies = game.content.skies;
  Weather& weather = game.weather;
  const std::string_view name =
      weather.IsLightning() ? kThunderSkyName : std::string_view(weather.GetSkyName());
  if (!name.empty()) {
    if (const auto sky = skies.SelectByName(name, game.resources)) return *sky;
    weather.ForgetSkyName();
  }
  return skies.SelectByTime(game.clock.Now().GetHour(), weather.GetRainChance(), game.resources)
      .value_or(kNoSky);
}

}  // namespace

void Sky::Reset() {
  viewFar_ = 1;
  skyMotion_ = 0;
  game_.grid.skyTurn = 0;
}

void Sky::SetUpSky() {
  if (game_.window.IsSurface()) {
    SetUpOpenSky();
  } else if (game_.window.GetMap() != nullptr) {
    SetUpCeiling();
  }
}

void Sky::SetUpSkyAndPeople() {
  SetUpSky();
  if (game_.window.IsSurface() && game_.clock.Now().IsNight()) {
    game_.walkers.SendPeopleHome();
  } else {
    game_.walkers.RefreshMapMonsters();
  }
  game_.placement.NumberSquareContents();
}

void Sky::SetUpOpenSky() {
  const SkyChoice sky = ChooseSky(game_);
  SViewGrid& grid = game_.grid;
  grid.showsSky = grid.showsRain = true;
  grid.skyPicture = sky.pictureNumber;
  grid.skyPalette = 0;
  grid.fogColour = sky.color;
  skyMotion_ = sky.param;
  const int halfwayToFull = sky.light + (100 - sky.light) / 2;
  SetViewRange(sky.light / (game_.clock.Now().IsNight() ? 100 : 50),
               kSightOutdoors * halfwayToFull / 100);
  SetViewParams(true);
}

void Sky::SetUpCeiling() {
  const SMap& map = *game_.window.GetMap();
  game_.content.skies.ReleaseOthers(nullptr, game_.resources);
  SViewGrid& grid = game_.grid;
  grid.showsSky = grid.showsRain = false;
  grid.skyPicture = PictureOf(map.ceilingType, 0);
  grid.skyPalette = map.ceilingPalette;
  grid.fogColour = map.skyType;
  SetViewRange(map.viewRange / 100, kSightIndoors * map.viewRange / 100);
}

void Sky::SetViewRange(int near, int far) {
  viewFar_ = std::max(far, 1);
  game_.grid.fogStart = near * kFogUnitsPerSquare;
  game_.grid.fogEnd = viewFar_ * kFogUnitsPerSquare;
}

void Sky::SetViewParams(bool restart) {
  SRenderer& renderer = game_.ui.display.Renderer();
  const int drops = game_.weather.GetRainIntensity();
  const RainStyle style = RainIn(game_.clock.Now().IsNight() ? kRainByNight : kRainByDay);
  if (restart) {
    renderer.SpawnParticles(drops, style);
  } else {
    renderer.SpawnParticlesAt(drops, style);
  }
}

void Sky::Drift() {
  int& turn = game_.grid.skyTurn;
  turn -= kDriftPerFrame;
  if (turn < 0) turn += kFullTurn * kViewDegree;
}
