/*
 * Decides what hangs over the window and how far the player sees, and writes it into the shared
 * view grid. A surface map gets its sky from the weather and the hour, any other map a ceiling
 * from its own fields. Both ways end in a sight range that also sets the fog. The rain goes to the
 * renderer instead of the grid. When people are to be moved as well, the squares' contents are
 * numbered last, after the walkers have done their part.
 */
#include "game/window/sky.h"

#include <algorithm>
#include <optional>

#include "data/content.h"
#include "game/actors/walkers.h"
#include "game/game_context.h"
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

// The rain figures carry 16 fractional bits, so 10 * kOne stands for ten whole units.
constexpr int kOne = 0x10000;
// Clears one bit in each of red, green and blue. Both colours below have those bits clear already:
// 0xA534 stays 0xA534.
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

SkyChoice ChooseSky(const GameContext& context, Weather& weather, const GameClock& clock) {
  const SSkyTypeTable& skies = context.content.skies;
  const std::string_view name =
      weather.IsLightning() ? kThunderSkyName : std::string_view(weather.GetSkyName());
  if (!name.empty()) {
    if (const auto sky = skies.SelectByName(name, context.resources)) return *sky;
    // No sky answers to the name, so the weather is told to drop it and the hour decides instead.
    weather.ForgetSkyName();
  }
  return skies.SelectByTime(clock.Now().GetHour(), weather.GetRainChance(), context.resources)
      .value_or(kNoSky);
}

}  // namespace

void Sky::Reset() {
  viewFar_ = 1;
  skyMotion_ = 0;
  grid_.skyTurn = 0;
}

// Does nothing before the first map is entered, because IsSurface is false without a map.
void Sky::SetUpSky() {
  if (window_.IsSurface()) {
    SetUpOpenSky();
  } else if (window_.GetMap() != nullptr) {
    SetUpCeiling();
  }
}

void Sky::SetUpSkyAndPeople() {
  SetUpSky();
  if (window_.IsSurface() && clock_.Now().IsNight()) {
    walkers_.SendPeopleHome();
  } else {
    walkers_.RefreshMapMonsters();
  }
  placement_.NumberSquareContents();
}

void Sky::SetUpOpenSky() {
  const SkyChoice sky = ChooseSky(context_, weather_, clock_);
  SViewGrid& grid = grid_;
  grid.showsSky = grid.showsRain = true;
  grid.skyPicture = sky.pictureNumber;
  grid.skyPalette = 0;
  grid.fogColour = sky.color;
  skyMotion_ = sky.param;
  // Sight shrinks half as much as the light does. Light 40 gives 70, and 7 * 70 / 100 is 4
  // squares. The fog then starts at 40 / 50, which is 0: right at the player.
  const int halfwayToFull = sky.light + (100 - sky.light) / 2;
  SetViewRange(sky.light / (clock_.Now().IsNight() ? 100 : 50),
               kSightOutdoors * halfwayToFull / 100);
  SetViewParams(true);
}

void Sky::SetUpCeiling() {
  const SMap& map = *window_.GetMap();
  context_.content.skies.ReleaseOthers(nullptr, context_.resources);
  SViewGrid& grid = grid_;
  grid.showsSky = grid.showsRain = false;
  grid.skyPicture = PictureOf(map.ceilingType, 0);
  grid.skyPalette = map.ceilingPalette;
  grid.fogColour = map.skyType;
  // The map's range is a percentage: 100 starts the fog one square away and shows 6 squares, 50
  // gives 0 and 3.
  SetViewRange(map.viewRange / 100, kSightIndoors * map.viewRange / 100);
}

void Sky::SetViewRange(int near, int far) {
  // At least one square stays in sight, so a map range of 10, which works out as 0, still gives 1.
  viewFar_ = std::max(far, 1);
  grid_.fogStart = near * kFogUnitsPerSquare;
  grid_.fogEnd = viewFar_ * kFogUnitsPerSquare;
}

void Sky::SetViewParams(bool restart) {
  SRenderer& renderer = context_.ui.display.Renderer();
  const int drops = weather_.GetRainIntensity();
  const RainStyle style = RainIn(clock_.Now().IsNight() ? kRainByNight : kRainByDay);
  if (restart) {
    renderer.SpawnParticles(drops, style);
  } else {
    renderer.SpawnParticlesAt(drops, style);
  }
}

void Sky::Drift() {
  int& turn = grid_.skyTurn;
  turn -= kDriftPerFrame;
  // One added turn is enough, as a step is far smaller than a turn. The angle stays from 0 to just
  // below a full turn.
  if (turn < 0) turn += kFullTurn * kViewDegree;
}
