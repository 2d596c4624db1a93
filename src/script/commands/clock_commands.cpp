/*
 * Answers the script commands about the game's clock and moves that clock forward. Each call reads
 * the time once, at its start; the commands that pass time go through the scope's clock.
 */
#include <optional>

#include "core/text/text.h"
#include "data/script/command_call.h"
#include "script/commands/world_commands.h"
#include "script/roles/script_clock.h"
#include "script/script_scope.h"

// A written time is hours * 100 + minutes, or the hours alone.
std::optional<int> ParseTimeOfDay(std::string_view text) {
  constexpr std::string_view kMorning = "am";
  constexpr int kOneHour = 100;
  constexpr int kHalfDay = GameTime::kNoon * kOneHour;
  // Needs more than two characters, so a bare "am" or "12" is refused while "7pm" is read.
  if (text.size() <= kMorning.size()) return std::nullopt;
  int written = TextToInt(text);
  if (written < 0) return std::nullopt;
  if (written < kOneHour) written *= kOneHour;
  if (written >= kHalfDay + kOneHour) return std::nullopt;
  // Turns 12 into 0 before the afternoon is added: "12am" gives minute 0, "1230pm" gives 1230 and
  // so minute 750, "7pm" gives 1900 and so 1140. Any ending but "am" counts as afternoon.
  written %= kHalfDay;
  if (!TextToLower(text).ends_with(kMorning)) written += kHalfDay;
  return written / kOneHour * GameTime::kMinutesPerHour + written % kOneHour;
}

void PassTimeTo(const ScriptScope& scope, std::string_view timeOfDay) {
  const std::optional<int> target = ParseTimeOfDay(timeOfDay);
  if (!target) return;
  int span = *target - scope.Now().GetMinuteOfDay();
  // An earlier time means tomorrow: from 22:00 to 6:00 is 360 - 1320 = -960, plus 1440 makes 480
  // minutes, or 8 hours. The present minute passes no time.
  if (span < 0) span += GameTime::kMinutesPerDay;
  scope.clock.PassTimeDHM(0, span / GameTime::kMinutesPerHour, span % GameTime::kMinutesPerHour);
}

void ExecClockCommand(const ScriptScope& scope, CommandCall& call) {
  const GameTime now = scope.Now();
  switch (call.opcode) {
    case Opcode::IsDaylight: return call.Return(now.IsDay());
    case Opcode::IsNight: return call.Return(now.IsNight());
    case Opcode::GetTime: return call.Return(now.minutes);
    case Opcode::GetDay: return call.Return(now.GetDay());
    case Opcode::GetHour: return call.Return(now.GetHour());
    case Opcode::GetMinute: return call.Return(now.GetMinute());
    case Opcode::GetDayDiff: return call.Return(now.DaysSince(call.Number(0)));
    case Opcode::GetHourDiff: return call.Return(now.HoursSince(call.Number(0)));
    case Opcode::GetMinuteDiff: return call.Return(now.MinutesSince(call.Number(0)));
    case Opcode::PassTime:
      return scope.clock.PassTimeDHM(call.Number(0), call.Number(1), call.Number(2));
    case Opcode::PassTimeTo: return PassTimeTo(scope, call.Text(0));
    default: return;
  }
}
