// A saved game is read back from the player's folder, where anything may have happened to it. A
// damaged one is refused with a message and leaves the game in the main menu; one that loads plays.

#include <cstdint>
#include <span>

#include "app/saves/save_format.h"
#include "lasting_game.h"
#include "play_count.h"

namespace {

constexpr int kSlot = SavedGames::kFirstPlayerSlot;
PlayCount played;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto file = PdbFile::Parse(std::span(data, size));
  if (!file) return 0;
  file->header.name = SlotDatabaseName(kSlot);
  GameDriver& game = LastingGame();
  game.Device().Install(*file);
  (void)game.App().Saves().ReadSlotInfo(kSlot);
  const auto load = [](SavedGames& saves, SDialogLoading& progress) {
    return saves.LoadSavedGame(kSlot, progress);
  };
  if (!StartFromTheMenu(game, load)) return 0;
  game.SwitchTo(StateCode::Game);
  game.Settle();
  game.Play(Key::Forward);
  game.Play(Key::TurnRight, 2);
  played.Reached();
  return 0;
}
