#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/saved_games.h"

struct SPicture;

// A home folder that the games of this run cannot be saved in, told of when the game starts.
struct UnwritableHome {
  std::string folder;
  std::string fault;  // What is wrong with it, after "The home folder": "is read-only".
};

// What the main menu needs of the application: the running game, the automatic save, the worlds
// and the music.
class GameSession {
 public:
  virtual ~GameSession() = default;

  // A game has been started or loaded, and its player is alive.
  virtual bool IsGameInProgress() const = 0;

  // Why no game can be saved, the first time that it is asked; then nothing.
  virtual std::optional<UnwritableHome> TakeUnwritableHome() = 0;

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

  // Ends the main loop after this frame.
  virtual void RequestQuit() = 0;
};
