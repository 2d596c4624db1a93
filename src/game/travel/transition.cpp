/*
 * Fills the frames between leaving one place and arriving at another. Begin stores the move as a
 * callback and switches the game mode; from then on each frame runs BeforeDrawing, the drawing and
 * AfterDrawing, which counts down. On the last frame AfterDrawing hands the mode back and runs the
 * move. A teleport whitens and draws in the fog of the shared view grid, and that fog has to be
 * set up anew if the move fails.
 */
#include "game/travel/transition.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/clock/clock.h"
#include "core/sound/sound_table.h"
#include "data/player/player.h"
#include "game/events/prompts.h"
#include "game/game_context.h"
#include "game/roles/sky_setup.h"
#include "graphics/display/display.h"
#include "graphics/view/view_grid.h"
#include "ui/ui_context.h"

namespace {

constexpr int kFadeFrames = 10;
constexpr int kBrightest = 255;
constexpr int kFadedFogEnd = 2 * kFogUnitsPerSquare;
constexpr uint32_t kTicksBeforeArrival = 10;

struct Way {
  int frames = 1;
  std::string_view soundName = {};
};

Way WayOf(MoveMode mode, const SPlayer& player) {
  const bool shod = player.GetEquipped(EquipSlot::Boots) != nullptr;
  switch (mode) {
    case MoveMode::Teleport: return {kFadeFrames, "bsnd_spellteleport"};
    case MoveMode::Hole: return {20};
    case MoveMode::Fall: return {20, player.IsMale() ? "bsnd_fallmale" : "bsnd_fallfemale"};
    case MoveMode::LadderDown: return {50, "bsnd_ladderdown"};
    case MoveMode::LadderUp: return {50, "bsnd_ladderup"};
    case MoveMode::StairDown: return {40, shod ? "bsnd_stairdown" : "bsnd_stairdownbare"};
    case MoveMode::StairUp: return {40, shod ? "bsnd_stairup" : "bsnd_stairupbare"};
    case MoveMode::None: break;
  }
  // MoveMode::None gets the defaults: a single frame and no sound.
  return {};
}

// Brings the 5, 6 and 5 bits of a pixel to 8-bit scale, so pure white gives 248, 252 and 248
// rather than 255.
Colour Widened(Rgb565 pixel) {
  return Colour::FromRgb(RedField(pixel) * 8, GreenField(pixel) * 4, BlueField(pixel) * 8);
}

}  // namespace

// Drops a pending move without running it.
void Transition::Reset() {
  framesLeft_ = 0;
  arrive_ = {};
}

void Transition::Begin(MoveMode mode, std::function<bool()> arrive) {
  const Way way = WayOf(mode, context_.player);
  prompts_.SetMode(GameMode::Transition);
  mode_ = mode;
  framesLeft_ = way.frames;
  arrive_ = std::move(arrive);
  context_.sounds.PlaySound(way.soundName);
  if (mode == MoveMode::Teleport) PlanFade();
}

// Works out equal steps from the present fog, so it must run before the first BeforeDrawing alters
// the grid. A red field of 6 widens to 48 and gives (255 - 48) / 10 = 20 a frame.
void Transition::PlanFade() {
  const Colour fog = Widened(grid_.fogColour);
  fade_ = {.red = (kBrightest - fog.Red()) / kFadeFrames,
           .green = (kBrightest - fog.Green()) / (kFadeFrames + 1),
           .blue = (kBrightest - fog.Blue()) / kFadeFrames,
           .start = 6 * grid_.fogEnd / kFadeFrames,
           .end = (grid_.fogEnd - kFadedFogEnd) / kFadeFrames};
}

void Transition::BeforeDrawing() {
  // The last frame is painted plain white afterwards, so ten frames make nine steps of fog.
  if (mode_ != MoveMode::Teleport || framesLeft_ == 1) return;
  SViewGrid& grid = grid_;
  const Colour fog = Widened(grid.fogColour);
  grid.fogColour = Colour::FromRgb(std::min(fog.Red() + fade_.red, kBrightest),
                                   std::min(fog.Green() + fade_.green, kBrightest),
                                   std::min(fog.Blue() + fade_.blue, kBrightest))
                       .ToRgb565();
  grid.fogStart -= fade_.start;
  grid.fogEnd -= fade_.end;
}

void Transition::AfterDrawing() {
  if (mode_ != MoveMode::Teleport) {
    context_.ui.display.FillRect(grid_.view, kBlackPixel);
  } else if (framesLeft_ == 1) {
    context_.ui.display.FillRect(grid_.view, kWhitePixel);
  }
  if (--framesLeft_ > 0) return;

  context_.ui.display.Present();
  context_.ui.clock.TaskDelay(kTicksBeforeArrival);
  prompts_.SetMode(GameMode::Playing);
  // The callback is taken out first, because the move may itself call Begin and store another one.
  // The mode is restored before it for the same reason: a mode that the arrival sets then stays.
  const std::function<bool()> arrive = std::exchange(arrive_, {});
  // A player who gets nowhere must not be left in the white fog.
  if (!arrive()) sky_.SetUpSky();
}
