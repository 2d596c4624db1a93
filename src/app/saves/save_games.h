#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/saves/save_format.h"
#include "game/game_context.h"
#include "game/saved_games.h"

class SDatabase;
class SDatabaseWriter;
class SPlayer;
struct GameContent;
class SStateGame;
class Storage;
class WorldLoader;
class SaveNames;

// What the terminal is told of a save of `game` ("the game", "the game in progress") that did not
// go well: "the game could not be saved: ValdruneSave1.pdb is a folder", or that it was saved but
// may be lost to a power cut. Empty for one that was saved.
std::string SaveNote(std::string_view game, const SaveResult& save);

// Keeps each saved game in a database of its own, and starts new games, which begin as loaded ones
// do.
class SSaveGames final : public SavedGames {
 public:
  SSaveGames(Storage& storage, WorldLoader& loader, SStateGame& game, SavedScreen& inventory);

  std::optional<SSaveGameInfo> ReadSlotInfo(int slot) override;
  // A save that fails, or is not made sure of, is told to the host, with what in the home folder
  // went wrong.
  SaveResult SaveGame(int slot) override;
  // Saves as SaveGame does, but tells the host only of a copy that a failed write left behind: the
  // caller says what became of the game.
  [[nodiscard]] SaveResult SaveQuietly(int slot);
  // The bytes of the file that saving the running game into the slot would write now. The save is
  // built as SaveGame builds it, and then abandoned: nothing is written, and nothing in the game
  // changes. Nothing when it cannot be built, so that no save could be made.
  [[nodiscard]] std::optional<size_t> SaveSize(int slot);
  // No new game left at once saves fewer bytes, maps and all, whatever its race, skills, face,
  // name or luck: it is the least that such a save holds at every draw. It was measured when this
  // was made, before any world was loaded for the game, from the base world read into tables of its
  // own and a player made for the measure, with numbers of its own: no file was written, no number
  // of the game's was drawn, and nothing in the game changed. A game played for a while may save
  // fewer bytes, having given away what it began with.
  size_t LeastSaveSize() const { return leastSaveBytes_; }
  // Measures it again, as it was measured then.
  [[nodiscard]] size_t MeasureLeastSave() const;
  bool DeleteGame(int slot) override;
  GameStart NewGame(const NewCharacter& character, SDialogLoading& progress) override;
  GameStart LoadSavedGame(int slot, SDialogLoading& progress) override;

 private:
  // How far the game got: NotStored when it was put into a database that the disk refused, and
  // Placed when its file is in the slot's place but the folder could not be synced.
  enum class Written { Whole, NotMade, NotStored, Placed };

  Written WriteSlot(int slot);
  // The slot's database with all of the game, not yet stored. On failure it may be left open.
  bool BuildSlot(SDatabaseWriter& save, int slot);
  bool WriteGame(SDatabaseWriter& save);
  // Saves each listed world's records with `saveWorld`.
  using SaveWorld = std::function<bool(const SavedWorldList::World& world, SaveNames& names)>;
  // The game's content and player, or those of a new game that is only measured.
  struct SaveSources {
    GameContent& content;
    SPlayer& player;
  };
  bool WriteRecords(SDatabaseWriter& save, SSaveGameInfo& info, SavedWorldList& list,
                    const SaveSources& sources, const SaveWorld& saveWorld) const;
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
  size_t leastSaveBytes_;
};
