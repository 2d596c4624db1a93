#include "support/box_on_screen.h"

#include <gtest/gtest.h>

#include "graphics/display/display.h"
#include "support/game_driver.h"

namespace {

void ExpectWithinTheScreen(GameDriver& game) {
  const Rect box = game.Front().GetRect();
  EXPECT_EQ(box.Intersection(game.Ui().display.Bounds()), box) << game.Text();
}

}  // namespace

void AnswerBoxWithinTheScreen(GameDriver& game) {
  ExpectWithinTheScreen(game);
  EXPECT_TRUE(game.OutlastsAHastySelect());
  while (game.Shows("Continue")) {
    game.TapText("Continue");
    ExpectWithinTheScreen(game);
  }
  game.TapText("Ok");
}
