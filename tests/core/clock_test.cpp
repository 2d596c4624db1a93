/*
 * Checks the wrap of the millisecond counter and the rounding of estimated clock rates.
 */
#include <gtest/gtest.h>

#include "core/clock/calibration.h"
#include "support/test_device.h"

namespace {

TEST(ClockTest, MillisecondsWrapAndKeepTheirDifferences) {
  TestDevice device;
  device.host.Sleep(4'294'967'290 - HeadlessHost::kStartMilliseconds + 3);
  // This reads 4294967290, without the 3 extra milliseconds. Ten more pass 2^32 and give 4, and
  // unsigned subtraction still yields 10.
  const uint32_t before = device.clock.GetMilliseconds();
  device.clock.TaskDelay(1);
  EXPECT_EQ(device.clock.GetMilliseconds(), 4);
  EXPECT_EQ(device.clock.GetMilliseconds() - before, 10);
}

TEST(ClockTest, EstimatesSnapToNearbyClockRates) {
  // 207 is as near to 206 as to 208 and goes to the lower.
  const std::pair<int, int> cases[] = {{0, 0},     {103, 104}, {100, 100}, {133, 133}, {134, 133},
                                       {165, 166}, {199, 200}, {205, 206}, {207, 206}, {208, 208},
                                       {313, 312}, {401, 400}, {416, 416}};
  for (const auto& [estimate, rate] : cases) EXPECT_EQ(SnapToClockRate(estimate), rate) << estimate;
}

}  // namespace
