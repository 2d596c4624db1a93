/*
 * Counts the minutes since a stamp and words a moment on the twelve-hour clock.
 */
#include "data/game_time.h"

#include <algorithm>
#include <limits>

#include "core/text/format.h"

int GameTime::MinutesSince(int32_t stamp) const {
  // Widened first, as the difference can exceed 32 bits.
  const int64_t span = int64_t{minutes} - stamp;
  return static_cast<int>(std::clamp<int64_t>(span, 0, std::numeric_limits<int32_t>::max()));
}

std::string GameTime::FormatTime() const {
  // Hours 0 and 12 both give 0, shown as 12.
  const int hour = GetHour() % kNoon;
  return FormatText("%u:%02u %s", hour == 0 ? kNoon : hour, GetMinute(), AmPm());
}

std::string GameTime::FormatDayTime() const {
  return FormatText("Day %u, %s", GetDay(), FormatTime());
}
