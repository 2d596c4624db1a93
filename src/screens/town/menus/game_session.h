#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/saved_games.h"

struct SPicture;

// A home folder that the games of this run cannot be saved in, told of when the game starts.
struct UnwritableHome {
  std::string folder;
  std::string fault;  // What is wrong with it, after "The home folder": "is read-only".
};

// What stands in the automatic slot's place in the home folder can neither be read as a saved
// game nor replaced, so the game in progress cannot be saved at closing. Told of when the game
// starts; the slots of the load and save screen still keep games.
struct BlockedAutoSave {
  std::string folder;    // The home folder.
  std::string obstacle;  // What is in the way: "ValdruneSave0.pdb is a folder".
};

// What the start found that keeps games from being saved. Where the home cannot be written, that
// is all that needs telling.
using SaveWarning = std::variant<UnwritableHome, BlockedAutoSave>;

// What the main menu needs of the application: the running game, the automatic save, the worlds
// and the music.
class GameSession {
 public:
  virtual ~GameSession() = default;

  // A game has been started or loaded, and its player is alive.
  virtual bool IsGameInProgress() const = 0;

  // Why games cannot be saved as they should be, the first time that it is asked; then nothing.
  virtual std::optional<SaveWarning> TakeSaveWarning() = 0;
  // Whether leaving now would save the game in progress, found out afresh at each call: what
  // stands in the automatic slot's place, and whether the home folder takes a write of the game's
  // save, change while the game is played. With no game in progress, whether leaving a game could
  // be saved at all: the home takes a write of the smallest save.
  virtual bool CanSaveAtClosing() = 0;

  enum class AutoSave { None, Saved, Damaged };
  virtual AutoSave FindAutoSave() = 0;
  // Sets the dialog's text and total, and steps it.
  [[nodiscard]] virtual GameStart LoadAutoSave(SDialogLoading& progress) = 0;

  // False while nothing but the music has been loaded.
  virtual bool AreWorldsLoaded() const = 0;
  // Steps the dialog after each database.
  [[nodiscard]] virtual GameStart LoadWorlds(SDialogLoading& progress) = 0;
  // Null if no loaded world has a picture sequence of that name.
  virtual const SPicture* FindScene(std::string_view name) = 0;

  // Plays what suits the current screen.
  virtual void ChooseMusic() = 0;
  virtual void StopMusicStream() = 0;

  // Ends the main loop after this frame. `lossAccepted`: the player was told that the game in
  // progress will not be saved and left all the same, so its loss at closing is not told again.
  virtual void RequestQuit(bool lossAccepted) = 0;
};
