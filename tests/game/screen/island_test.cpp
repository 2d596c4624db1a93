/*
 * Checks in the started game, not the small arena, that arriving at a named place sets the
 * player's angle and the scripts' trigger, and that a teleport's fade also lightens the
 * foreground.
 */
#include <algorithm>

#include "game/game_components.h"
#include "graphics/display/display.h"
#include "script/script_engine.h"
#include "support/game_test.h"

namespace {

constexpr int kNorth = 0;
constexpr int kWest = 90;

TEST_F(GameTest, ANamedPlaceTurnsThePlayerAndHearsOfTheArrival) {
  StartGame();
  EXPECT_EQ(Game().position.angle, kWest);
  GoTo("base_woodpath");
  EXPECT_EQ(Game().position.angle, kNorth);

  Game().journeys.TeleportTo("base_startgameetherim", MoveMode::None);
  EXPECT_EQ(Game().scripts.GetContext().trigger, Trigger::Arrive);
}

TEST_F(GameTest, ATeleportFadesEvenTheGroundUnderfoot) {
  StartGame();
  const auto darkestUnderfoot = [&] {
    const Rect view = Ui().ViewRect();
    // Forty pixels centred on the lowest row of the view, where the ground nearest the player is
    // drawn.
    const auto row = Ui().display.GetBackBuffer().subspan(
        (view.Bottom() - 1) * Ui().display.Width() + view.Centre().x - 20, 40);
    return GreenField(std::ranges::min(row, {}, GreenField));
  };
  EXPECT_LT(darkestUnderfoot(), 30);
  Game().travel.BeginTransition("base_woodpath", MoveMode::Teleport);
  Frames(9);
  EXPECT_GT(darkestUnderfoot(), 45);
}

}  // namespace
