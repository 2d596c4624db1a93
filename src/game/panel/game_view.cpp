/*
 * Composes a frame of the view and advances the rain. DrawView sets the camera from the player's
 * position, then draws from back to front: surround, scene, target boxes, overlay buttons. The
 * boxes are left out while the player turns. Rain moves by the time since the last rainy frame,
 * which rainTime_ keeps.
 */
#include "game/panel/game_view.h"

#include <algorithm>
#include <utility>

#include "core/clock/clock.h"
#include "game/game_context.h"
#include "game/motion/motion.h"
#include "game/motion/player_position.h"
#include "game/panel/game_panel.h"
#include "game/panel/target_boxes.h"
#include "game/saved_games.h"
#include "game/time/weather.h"
#include "graphics/display/display.h"
#include "graphics/renderer/renderer.h"
#include "graphics/view/view_grid.h"
#include "ui/ui_context.h"

namespace {

// In milliseconds. After a longer pause the rain goes on as after an ordinary frame.
constexpr uint32_t kLongestRainStep = 200;
constexpr uint32_t kUsualRainStep = 50;
constexpr int kFixedSecond = 0x10000;

}  // namespace

GameView::GameView(const GameContext& context, SViewGrid& grid, PlayerPosition& position,
                   Motion& motion, Weather& weather, GamePanel& panel, TargetBoxes& targets)
    : context_(context),
      grid_(grid),
      position_(position),
      motion_(motion),
      weather_(weather),
      panel_(panel),
      targets_(targets),
      thumbnail_(size_t{kThumbnailSize.width} * kThumbnailSize.height, kBlackPixel) {}

void GameView::DrawView() {
  PlaceCamera();
  panel_.DrawViewSurround();
  context_.ui.display.Renderer().RenderFrame();
  if (!motion_.IsTurning()) targets_.DrawTextPanel();
  panel_.DrawOverlayButtons();
  if (weather_.IsRaining()) LetRainFall();
}

// The camera never leaves the player's square.
void GameView::PlaceCamera() {
  constexpr int kUnits = PlayerPosition::kSquareUnits;
  const PlayerPosition& position = position_;
  const Point within = position.within + position.jolt;
  // A place may equal kSquareUnits, and a jolt may push it beyond either edge. In square 3, a
  // place of 65536 is cut to 65535, giving 262143; unclamped, 262144 would already belong to
  // square 4.
  grid_.cameraX = position.square.x * kUnits + std::clamp(within.x, 0, kUnits - 1);
  grid_.cameraY = position.square.y * kUnits + std::clamp(within.y, 0, kUnits - 1);
  grid_.cameraAngle = position.angle * kViewDegree;
}

void GameView::RestartRainClock() { rainTime_ = context_.ui.clock.GetMilliseconds(); }

void GameView::LetRainFall() {
  const uint32_t now = context_.ui.clock.GetMilliseconds();
  // The unsigned difference stays right when the millisecond counter wraps round. The exchange
  // stores the new time in the same step.
  const uint32_t elapsed = now - std::exchange(rainTime_, now);
  // A gap of 200 ms is used as it is, while one of 5000 ms counts as 50.
  const auto step = static_cast<int>(elapsed > kLongestRainStep ? kUsualRainStep : elapsed);
  // Turns milliseconds into 16.16 fixed-point seconds: 50 gives 3276. The cap on the step also
  // keeps the product well within an int.
  context_.ui.display.Renderer().UpdateParticles(step * kFixedSecond / 1000);
}

void GameView::CaptureViewThumbnail() {
  context_.ui.display.Renderer().DrawMapOverlay(thumbnail_, kThumbnailSize, kBlackPixel);
}
