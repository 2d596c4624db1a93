#include "game/panel/game_view.h"

#include <algorithm>
#include <utility>

#include "core/clock/clock.h"
#include "game/game_parts.h"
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

GameView::GameView(GameParts& game)
    : game_(game), thumbnail_(size_t{kThumbnailSize.width} * kThumbnailSize.height, kBlackPixel) {}

void GameView::DrawView() {
  PlaceCamera();
  game_.panel.DrawViewSurround();
  game_.ui.display.Renderer().RenderFrame();
  if (!game_.motion.IsTurning()) game_.targets.DrawTextPanel();
  game_.panel.DrawOverlayButtons();
  if (game_.weather.IsRaining()) LetRainFall();
}

// The camera never leaves the player's square.
void GameView::PlaceCamera() {
  constexpr int kUnits = PlayerPosition::kSquareUnits;
  const PlayerPosition& position = game_.position;
  const Point within = position.within + position.jolt;
  game_.grid.cameraX = position.square.x * kUnits + std::clamp(within.x, 0, kUnits - 1);
  game_.grid.cameraY = position.square.y * kUnits + std::clamp(within.y, 0, kUnits - 1);
  game_.grid.cameraAngle = position.angle * kViewDegree;
}

void GameView::RestartRainClock() { rainTime_ = game_.ui.clock.GetMilliseconds(); }

void GameView::LetRainFall() {
  const uint32_t now = game_.ui.clock.GetMilliseconds();
  const uint32_t elapsed = now - std::exchange(rainTime_, now);
  const auto step = static_cast<int>(elapsed > kLongestRainStep ? kUsualRainStep : elapsed);
  game_.ui.display.Renderer().UpdateParticles(step * kFixedSecond / 1000);
}

void GameView::CaptureViewThumbnail() {
  game_.ui.display.Renderer().DrawMapOverlay(thumbnail_, kThumbnailSize, kBlackPixel);
}
