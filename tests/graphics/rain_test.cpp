/*
 * Checks where rain drops start, how fast they fall, how they are shared between the two drawing
 * passes and how their number changes, with loaded dice where exact places matter.
 */
#include "graphics/renderer/rain.h"

#include <gtest/gtest.h>

#include "support/loaded_dice.h"
#include "support/sample_scenes.h"
#include "support/test_pictures.h"

namespace {

constexpr Size kView = {380, 240};
constexpr int kFrame = 0x10000 / 25;

class RainTest : public ::testing::Test {
 protected:
  Canvas Drawn(Rain::Pass pass) {
    Canvas canvas(kView);
    rain.Draw(canvas.Surface(), pass);
    return canvas;
  }

  LoadedDice dice;
  Rain rain{dice};
};

TEST_F(RainTest, DropIsDrawnByLengthPlaceAndSpeedAndFallsAtThatSpeed) {
  const RainStyle upright = {0, 8 << 16, 20 << 16, 400 << 16, 600 << 16, 1};
  // The highest roll gives the greatest length, 20; the next two put the drop halfway across and a
  // quarter down; 0 gives the lowest speed, 400. An eighth of a time unit later it is 400 / 8 = 50
  // pixels lower.
  dice.WillRoll({32767, 16384, 8192, 0, 1, 2});
  rain.Restart(1, upright, kView);
  EXPECT_EQ(Drawn(Rain::Pass::BeforeHands).BoundsOf(1), (Rect{189, 59, 1, 20}));
  rain.Update(0x10000 / 8, kView);
  EXPECT_EQ(Drawn(Rain::Pass::BeforeHands).BoundsOf(1), (Rect{190, 109, 1, 20}));
}

TEST_F(RainTest, NineDropsInTenFallBehindTheHandsAndKeepCoveringTheView) {
  rain.Restart(5000, kSampleRain, kView);
  for (int frame = 0; frame < 100; ++frame) rain.Update(kFrame, kView);
  const Canvas behind = Drawn(Rain::Pass::BehindHands);
  const int before = Drawn(Rain::Pass::BeforeHands).Count(kSampleRain.colour);
  // Of the 5000 drops asked for, no more than the limit exist.
  EXPECT_EQ(rain.Count(), Rain::kMostParticles);
  EXPECT_NEAR(behind.Count(kSampleRain.colour) * 1.0 / before, 9, 2);
  EXPECT_EQ(behind.BoundsOf(kSampleRain.colour), (Rect{1, 1, 379, 239}));
}

TEST_F(RainTest, SurplusDropsGoOnlyAsTheyLeaveTheView) {
  rain.Restart(100, kSampleRain, kView);
  rain.Adjust(10, kSampleRain, kView);
  rain.Update(kFrame, kView);
  EXPECT_GT(rain.Count(), 70);
  for (int frame = 0; frame < 30; ++frame) rain.Update(kFrame, kView);
  EXPECT_EQ(rain.Count(), 10);
}

}  // namespace
