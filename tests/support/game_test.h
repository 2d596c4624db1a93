#pragma once

#include <gmock/gmock.h>

#include "support/game_driver.h"

// A test that plays the game on the tall screen. It begins at the splash screen.
class GameTest : public testing::Test, protected GameDriver {
 protected:
  void TearDown() override { EXPECT_THAT(Device().host.alerts, testing::IsEmpty()); }
};
