// The part of GameDriver that knows about a running game.

#include <gtest/gtest.h>

#include "app/app.h"
#include "game/events/event_queue.h"
#include "game/events/prompts.h"
#include "game/game_components.h"
#include "game/motion/motion.h"
#include "game/state_game.h"
#include "support/game_driver.h"
#include "ui/dialogs/dialog_loading.h"

namespace {

// Far longer than anything that the player has to wait for.
constexpr int kMostFramesToSettle = 1000;
constexpr int kMostMessages = 50;

// Starts a game from the main menu, with a loading dialog open for `start` to use. A fatal failure
// ends only this function: the caller goes on, and its Settle() returns after one frame because
// the menu is still showing.
template <typename Start>
void StartBehindTheMenu(GameDriver& game, Start start, const StateParams& params) {
  game.SkipSplash();
  game.SwitchTo(StateCode::MainMenu);
  SDialogLoading progress(game.Ui());
  progress.Open();
  const GameStart started = start(progress);
  ASSERT_TRUE(started.Ok()) << started.error;
  game.SwitchTo(StateCode::Game, params);
}

}  // namespace

GameComponents& GameDriver::Game() { return App().Game().Components(); }

SPlayer& GameDriver::Player() { return Game().player; }

void GameDriver::StartGame(const NewCharacter& character, uint32_t seed) {
  // Seeded first, so that any draws made while the new game is set up repeat as well.
  Game().random.Seed(seed);
  StartBehindTheMenu(
      *this, [&](SDialogLoading& progress) { return App().Saves().NewGame(character, progress); },
      NewGameParams{});
  DismissMessages();
}

void GameDriver::StartAt(std::string_view place) {
  StartGame();
  GoTo(place);
}

void GameDriver::GoTo(std::string_view place) {
  ASSERT_TRUE(Game().worlds.GetCurrentWorld()->FindObjectByName(place).instance) << place;
  Game().journeys.TeleportTo(place, MoveMode::None);
  DismissMessages();
}

// Runs a frame before it looks, so that input just sent can take effect. A dialog or another
// screen ends the wait too, even while commands are still busy.
void GameDriver::Settle() {
  for (int frame = 0; frame < kMostFramesToSettle; ++frame) {
    Frames(1);
    if (!IsAt(StateCode::Game) || Game().screen.SubDialog() || !Game().commands.IsBusy()) return;
  }
  ADD_FAILURE() << "The game screen stays busy.";
}

void GameDriver::Play(Key key, int times) {
  for (int i = 0; i < times; ++i) {
    Press(key);
    Settle();
  }
}

void GameDriver::Answer(std::string_view button) {
  TapText(button);
  Settle();
}

// Settles before each look at the prompt and puts a space after each text: messages "A" and "B"
// give "A B ". A prompt of another kind is left for the test to answer.
std::string GameDriver::DismissMessages() {
  std::string said;
  for (int i = 0; i < kMostMessages; ++i) {
    Settle();
    if (!IsAt(StateCode::Game) || Game().prompts.GetMode() != GameMode::Message) return said;
    said += Text() + ' ';
    Press(Key::Use);
  }
  ADD_FAILURE() << "The messages never end.";
  return said;
}

void GameDriver::SaveAndReload() {
  constexpr int kSlot = SavedGames::kFirstPlayerSlot;
  ASSERT_TRUE(App().Saves().SaveGame(kSlot));
  StartBehindTheMenu(
      *this, [&](SDialogLoading& progress) { return App().Saves().LoadSavedGame(kSlot, progress); },
      {});
  // Unlike StartGame(), this leaves a message that follows the load on the screen for the test.
  Settle();
}
