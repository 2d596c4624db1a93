// A player who presses, taps and waits at random, saves and loads, on every handheld and from
// several places of the story. Nothing it does may upset the sanitizers, and no screen may hold it
// for ever. VALDRUNE_RANDOM_FRAMES sets how long each run plays.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "game/saved_games.h"
#include "support/game_driver.h"
#include "ui/ctrl.h"
#include "ui/dialog.h"

namespace {

struct RandomRun {
  std::string_view device;
  Orientation orientation = Orientation::Portrait;
  std::string_view startAt;  // empty: at the splash screen
  uint32_t seed = 0;
};

constexpr std::array kRuns{
    RandomRun{"tall", Orientation::Portrait, "", 1},
    RandomRun{"tall", Orientation::Clockwise, "base_at_inn", 2},
    RandomRun{"square", Orientation::Portrait, "base_barrowmouth", 3},
    RandomRun{"small", Orientation::Portrait, "base_at_smith", 4},
    RandomRun{"sony", Orientation::Portrait, "base_cryptentry", 5},
    RandomRun{"tapwave", Orientation::Portrait, "base_mercylanding", 6},
    RandomRun{"garmin", Orientation::Portrait, "base_moor", 7},
};

constexpr int kShortRunFrames = 2500;
// Screens that are left by choice, not by necessity.
constexpr std::array kHomeScreens{StateCode::Game, StateCode::MainMenu, StateCode::Splash};
// Far more random actions than leaving any screen takes, with Cancel among them.
constexpr int kMostActionsOnOneScreen = 3000;

constexpr std::array kButtons{Button::Up,          Button::Down,         Button::Left,
                              Button::Right,       Button::Select,       Button::App1,
                              Button::App2,        Button::App3,         Button::App4,
                              Button::LeftTrigger, Button::RightTrigger, Button::Function};
constexpr std::array kKeys{Key::Forward, Key::Back,  Key::TurnLeft,   Key::TurnRight,
                           Key::Hit,     Key::Spell, Key::StrafeLeft, Key::StrafeRight,
                           Key::Use,     Key::Cancel};

int FramesToPlay() {
  const char* frames = std::getenv("VALDRUNE_RANDOM_FRAMES");
  return frames ? std::atoi(frames) : kShortRunFrames;
}

class RandomPlayer {
 public:
  RandomPlayer(GameDriver& game, uint32_t seed) : game_(game), random_(seed) {}

  // One thing a person might do; false once the game has ended.
  void Act() {
    const int choice = Next(100);
    if (choice < 30) {
      game_.PressButton(kButtons[Next(kButtons.size())]);
    } else if (choice < 55) {
      game_.Press(kKeys[Next(kKeys.size())]);
    } else if (choice < 85) {
      TapSomething();
    } else if (choice < 97) {
      game_.Frames(1 + Next(40));
    } else {
      SaveOrLoad();
    }
  }

 private:
  int Next(size_t below) {
    return static_cast<int>(std::uniform_int_distribution<size_t>(0, below - 1)(random_));
  }

  void TapSomething() {
    std::vector<Rect> targets;
    for (const SCtrl* ctrl : game_.Front().Ctrls()) {
      if (ctrl->IsShown() && ctrl->WantsEvents(kPenEvents)) targets.push_back(ctrl->GetRect());
    }
    if (targets.empty()) return game_.Frames(1);
    const Rect target = targets[Next(targets.size())];
    const Point at{target.x + Next(std::max(target.width, 1)),
                   target.y + Next(std::max(target.height, 1))};
    if (Next(6) == 0) {
      game_.PenDown(at);
      game_.PenMove({at.x + Next(41) - 20, at.y + Next(41) - 20});
      game_.PenUp();
    } else {
      game_.TapAt(at);
    }
  }

  void SaveOrLoad() {
    if (!game_.IsAt(StateCode::Game)) return;
    const int slot = SavedGames::kFirstPlayerSlot + Next(SavedGames::kPlayerSlotCount);
    if (Next(2) == 0 || !game_.App().Saves().ReadSlotInfo(slot)) {
      (void)game_.App().Saves().SaveGame(slot);
    } else {
      game_.SaveAndReload();
    }
  }

  GameDriver& game_;
  std::mt19937 random_;
};

class RandomPlayTest : public testing::TestWithParam<RandomRun> {};

TEST_P(RandomPlayTest, NoScreenHoldsThePlayerForEver) {
  const RandomRun& run = GetParam();
  GameDriver game(NamedDevice(run.device), run.orientation);
  if (run.startAt.empty()) {
    game.SkipSplash();
  } else {
    game.StartAt(run.startAt);
  }
  RandomPlayer player(game, run.seed);
  const SState* screen = nullptr;
  int actionsOnScreen = 0;
  const int frames = FramesToPlay();
  // Every action takes at least a frame; the second bound only keeps a stopped clock from hanging.
  for (int played = 0, actions = 0; played < frames && actions < 4 * frames; ++actions) {
    const uint32_t before = game.App().States().TickCount();
    player.Act();
    if (!game.IsRunning()) {
      game.Restart();
      continue;
    }
    played += static_cast<int>(game.App().States().TickCount() - before);
    const SState* now = &game.Screen();
    actionsOnScreen = now == screen ? actionsOnScreen + 1 : 0;
    screen = now;
    const bool home =
        std::ranges::any_of(kHomeScreens, [&](StateCode code) { return game.IsAt(code); });
    ASSERT_TRUE(home || actionsOnScreen < kMostActionsOnOneScreen) << "held by: " << game.Text();
  }
}

INSTANTIATE_TEST_SUITE_P(OnEveryHandheld, RandomPlayTest, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<RandomRun>& info) {
                           return std::string(info.param.device) + "_" +
                                  std::to_string(info.param.seed);
                         });

}  // namespace
