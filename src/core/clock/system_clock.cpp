/*
 * Each reading or wait goes straight to the handheld's time functions, and the auto-off reset to
 * its events.
 */
#include "core/clock/system_clock.h"

#include "platform/handheld.h"

uint32_t SystemClock::GetTicks() const { return handheld_.time.TimGetTicks(); }

uint32_t SystemClock::GetSeconds() const { return handheld_.time.TimGetSeconds(); }

void SystemClock::TaskDelay(uint32_t ticks) { handheld_.time.SysTaskDelay(ticks); }

void SystemClock::ResetAutoOffTimer() { handheld_.events.EvtResetAutoOffTimer(); }
