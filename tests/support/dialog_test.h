#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "graphics/display/display.h"
#include "support/game_driver.h"
#include "ui/dialog.h"

// An empty black dialog that covers the screen and notes the commands that reach it.
class BlankDialog : public SDialog {
 public:
  explicit BlankDialog(UiContext& ui) : SDialog(ui) { SetRect(ui.display.Bounds()); }

  StateCode OnCommand(int id) override {
    commands.push_back(id);
    return StateCode::Stay;
  }

  std::vector<int> commands;
};

// For tests of controls: a blank dialog in front of the running game.
class DialogTest : public testing::Test {
 protected:
  explicit DialogTest(ScreenType type = ScreenType::Portrait) : game_(type) {}

  // Of the back buffer.
  Rgb565 PixelAt(Point point) {
    const SDisplay& display = game_.Ui().display;
    return display.GetBackBuffer()[point.y * display.Width() + point.x];
  }

  GameDriver game_;
  BlankDialog& dialog_ = game_.Show<BlankDialog>();
};
