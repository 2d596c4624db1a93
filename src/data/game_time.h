#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A moment of the game, which begins at midnight of day 1.
struct GameTime {
  static constexpr int kMinutesPerHour = 60;
  static constexpr int kHoursPerDay = 24;
  static constexpr int kMinutesPerDay = kHoursPerDay * kMinutesPerHour;
  static constexpr int kNoon = 12;
  static constexpr int kFirstDayHour = 6;
  static constexpr int kLastDayHour = 21;

  int32_t minutes = 0;

  int GetDay() const { return minutes / kMinutesPerDay + 1; }
  int GetMinuteOfDay() const { return minutes % kMinutesPerDay; }
  int GetHour() const { return GetMinuteOfDay() / kMinutesPerHour; }
  int GetMinute() const { return minutes % kMinutesPerHour; }
  bool IsDay() const { return GetHour() >= kFirstDayHour && GetHour() <= kLastDayHour; }
  bool IsNight() const { return !IsDay(); }

  // Whole units since the minute `stamp`; 0 when that lies ahead.
  int MinutesSince(int32_t stamp) const;
  int HoursSince(int32_t stamp) const { return MinutesSince(stamp) / kMinutesPerHour; }
  int DaysSince(int32_t stamp) const { return MinutesSince(stamp) / kMinutesPerDay; }

  std::string_view AmPm() const { return GetHour() < kNoon ? "am" : "pm"; }
  // "3:05 pm" and "Day 2, 3:05 pm".
  std::string FormatTime() const;
  std::string FormatDayTime() const;
};
