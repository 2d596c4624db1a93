#pragma once

struct Handheld;

// The processor's clock rate in MHz; 0 when it cannot be told.
int CalibrateTiming(const Handheld& handheld);

// Moves an estimate that is one off a clock rate in common use onto that rate.
int SnapToClockRate(int megahertz);
