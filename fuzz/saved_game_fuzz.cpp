// A saved game is read back from the player's folder, where anything may have happened to it. A
// damaged one is refused with a message and leaves the game in the main menu; one that loads plays.

#include <cstdint>
#include <span>

#include "app/app.h"
#include "app/saves/save_format.h"
#include "support/game_driver.h"
#include "ui/dialogs/dialog_loading.h"

namespace {

constexpr int kSlot = SavedGames::kFirstPlayerSlot;

GameDriver& Driver() {
  static GameDriver* const driver = new GameDriver();
  return *driver;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto file = PdbFile::Parse(std::span(data, size));
  if (!file) return 0;
  file->header.name = SlotDatabaseName(kSlot);
  GameDriver& game = Driver();
  game.Device().Install(*file);
  game.SkipSplash();
  game.SwitchTo(StateCode::MainMenu);
  (void)game.App().Saves().ReadSlotInfo(kSlot);
  SDialogLoading progress(game.Ui());
  progress.Open();
  if (!game.App().Saves().LoadSavedGame(kSlot, progress).Ok()) return 0;
  game.SwitchTo(StateCode::Game);
  game.Settle();
  game.Play(Key::Forward);
  game.Play(Key::TurnRight, 2);
  return 0;
}
