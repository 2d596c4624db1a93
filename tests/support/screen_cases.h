#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/layouts/screen_type.h"
#include "support/game_driver.h"

// A screen or dialog for the test that opens them all on every screen type. Add cases in a file of
// their own under tests/screens/cases/:
//
//   SCREEN_CASES(Town, {"shop", [](GameDriver& game) { ... }}, {"ferry", ...});
//
// With VALDRUNE_SCREENSHOTS set to a folder, each case leaves <name>_<screen>.png there.
struct ScreenCase {
  std::string name;
  // Starts at the splash screen, and ends with the thing to be checked in front.
  std::function<void(GameDriver&)> open;
  // The controls that the layout may lack on some screen type.
  std::vector<int> optionalIds = {};
};

inline void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

class EveryScreenTest : public testing::TestWithParam<std::tuple<ScreenCase, ScreenType>> {
 public:
  static std::string NameOf(const ParamType& param) {
    return std::get<ScreenCase>(param).name + '_' + ScreenName(std::get<ScreenType>(param));
  }
};

#define SCREEN_CASES(group, ...)                                                \
  INSTANTIATE_TEST_SUITE_P(                                                     \
      group, EveryScreenTest,                                                   \
      testing::Combine(testing::ValuesIn(std::vector<ScreenCase>{__VA_ARGS__}), \
                       testing::ValuesIn(kAllScreenTypes)),                     \
      [](const auto& instance) { return EveryScreenTest::NameOf(instance.param); })
