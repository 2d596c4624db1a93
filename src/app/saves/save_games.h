#pragma once

#include <optional>
#include <string>

#include "game/game_context.h"
#include "game/saved_games.h"

class SDatabase;
class SDatabaseWriter;
class SStateGame;
class Storage;
class WorldLoader;
struct SavedWorldList;

// Keeps each saved game in a database of its own, and starts new games, which begin as loaded ones
// do.
class SSaveGames final : public SavedGames {
 public:
  SSaveGames(Storage& storage, WorldLoader& loader, SStateGame& game, SavedScreen& inventory);

  std::optional<SSaveGameInfo> ReadSlotInfo(int slot) override;
  // A save that fails is told to the host, with what in the home folder kept it from being
  // saved.
  bool SaveGame(int slot) override;
  // Saves as SaveGame does, and tells nobody. Nothing when the game is saved, else what in the
  // home folder kept it from being saved ("ValdruneSave1.pdb is a folder", "the home folder is
  // on a full disk"), or an empty text when nothing there did.
  [[nodiscard]] std::optional<std::string> SaveQuietly(int slot);
  bool DeleteGame(int slot) override;
  GameStart NewGame(const NewCharacter& character, SDialogLoading& progress) override;
  GameStart LoadSavedGame(int slot, SDialogLoading& progress) override;

 private:
  // How far the game got: NotStored when it was put into a database that the disk refused.
  enum class Written { Whole, NotMade, NotStored };

  Written WriteSlot(int slot);
  bool WriteGame(SDatabaseWriter& save);
  bool ReadGame(SDatabase& save, int version, const SavedWorldList& list);
  bool ReturnToMap(const SavedWorldList& list);
  // Replaces the running game by the worlds as they are at first, and a player at the defaults.
  GameStart BeginLoading(SDialogLoading& progress);
  // Leaves the application as it is at start-up.
  GameStart GiveUp(std::string error);

  Storage& storage_;
  WorldLoader& loader_;
  SStateGame& game_;
  SavedScreen& inventory_;
  const GameServices& services_;
};
