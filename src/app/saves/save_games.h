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
  bool SaveGame(int slot) override;
  bool DeleteGame(int slot) override;
  GameStart NewGame(const NewCharacter& character, SDialogLoading& progress) override;
  GameStart LoadSavedGame(int slot, SDialogLoading& progress) override;

 private:
  bool WriteSlot(int slot);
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
