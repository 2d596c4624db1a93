/*
 * Finds an amount by walking through runs of evenly spaced values, so no full table is needed.
 */
#include "script/talk/money_amounts.h"

#include <array>

namespace {

struct AmountRun {
  int32_t first;
  int32_t last;
  int32_t step;
};

// Each step must divide its run exactly, or `last` is never reached. Changing a run's length
// renumbers all later amounts.
constexpr auto kRuns = std::to_array<AmountRun>({
    {0, 20, 1},
    {25, 100, 25},
    {150, 500, 50},
    {600, 2'000, 100},
    {2'500, 5'000, 500},
    {6'000, 10'000, 1'000},
    {15'000, 100'000, 5'000},
    {110'000, 200'000, 10'000},
    {250'000, 1'000'000, 50'000},
    {1'100'000, 2'000'000, 100'000},
    {2'500'000, 10'000'000, 500'000},
    {11'000'000, 100'000'000, 1'000'000},
    {200'000'000, 1'000'000'000, 100'000'000},
});

}  // namespace

std::optional<int32_t> GetMoneyAmount(int number) {
  if (number < 0) return std::nullopt;
  for (const AmountRun& run : kRuns) {
    const int count = (run.last - run.first) / run.step + 1;
    // Number 22 passes the first run's 21 amounts with 1 left over, giving 25 + 1 * 25 = 50.
    if (number < count) return run.first + number * run.step;
    number -= count;
  }
  return std::nullopt;
}
