// The game may be killed at any moment of a save. Each time, the slot still loads, as the game
// that was saved before or as the one being saved. VALDRUNE_SAVE_KILLS sets how many times.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/app.h"
#include "game/saved_games.h"
#include "support/game_driver.h"
#include "ui/dialogs/dialog_loading.h"

namespace {

constexpr int kSlot = SavedGames::kFirstPlayerSlot;
constexpr int kFewKills = 12;
constexpr int kLongestWaitMicroseconds = 40'000;

int KillsToMake() {
  const char* kills = std::getenv("VALDRUNE_SAVE_KILLS");
  return kills ? std::atoi(kills) : kFewKills;
}

// Saves over and over, a turn apart now and then, until it is killed.
[[noreturn]] void SaveForEver(GameDriver& game, int ready) {
  (void)write(ready, "!", 1);
  for (int save = 0;; ++save) {
    if (save % 8 == 7) game.Play(Key::TurnLeft);
    (void)game.App().Saves().SaveGame(kSlot);
  }
}

TEST(KilledSaveTest, TheSlotAlwaysLoads) {
  GameDriver game;
  game.StartGame();
  ASSERT_TRUE(game.App().Saves().SaveGame(kSlot));
  std::mt19937 random(7);
  for (int round = 0; round < KillsToMake(); ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t saver = fork();
    ASSERT_NE(saver, -1);
    if (saver == 0) {
      close(ready[0]);
      SaveForEver(game, ready[1]);
    }
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    usleep(std::uniform_int_distribution<useconds_t>(0, kLongestWaitMicroseconds)(random));
    kill(saver, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);

    const auto info = game.App().Saves().ReadSlotInfo(kSlot);
    ASSERT_TRUE(info && !info->damaged) << "after kill " << round;
    game.SwitchTo(StateCode::MainMenu);
    SDialogLoading progress(game.Ui());
    progress.Open();
    const GameStart loaded = game.App().Saves().LoadSavedGame(kSlot, progress);
    ASSERT_TRUE(loaded.Ok()) << "after kill " << round << ": " << loaded.error;
    game.SwitchTo(StateCode::Game);
    game.Settle();
  }
  // What the killed savers left half written goes with the next save.
  ASSERT_TRUE(game.App().Saves().SaveGame(kSlot));
  for (const auto& entry : std::filesystem::directory_iterator(game.Device().folders.home)) {
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
}

}  // namespace
