#include "core/clock/calibration.h"

#include "platform/handheld.h"

int CalibrateTiming(const Handheld& handheld) {
  if (handheld.time.SysTicksPerSecond() == 0) return 0;
  return SnapToClockRate(handheld.system.MeasureProcessorMhz());
}

int SnapToClockRate(int megahertz) {
  // One family of processors runs at 206 MHz, one at multiples of 104; the rest at round tens or
  // at thirds of a hundred.
  constexpr int kOddRate = 206;
  constexpr int kFamilyStep = 104;
  constexpr int kThird = 33;
  if (megahertz == kOddRate + 1 || megahertz % kFamilyStep == 1) return megahertz - 1;
  if (megahertz == kOddRate - 1 || megahertz % kFamilyStep == kFamilyStep - 1) return megahertz + 1;
  if (megahertz % 10 == 1) return megahertz - 1;
  if (megahertz % 10 == 9) return megahertz + 1;
  if (megahertz % 100 % kThird == 1) return megahertz - 1;
  if (megahertz % 100 % kThird == kThird - 1) return megahertz + 1;
  return megahertz;
}
