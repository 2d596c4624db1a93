#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry/geometry.h"
#include "core/storage/write_faults.h"
#include "graphics/colour.h"

class SDialogLoading;
class SStream;
struct NewCharacter;

inline constexpr Size kThumbnailSize{80, 50};

// What a slot tells about its game without being loaded.
struct SSaveGameInfo {
  int version = 0;
  int slot = 0;
  std::string mapName;
  std::string dayAndTime;
  std::vector<Rgb565> thumbnail;  // kThumbnailSize, row by row
  // The slot holds a database that cannot be read as a saved game; nothing above is filled in.
  bool damaged = false;
  // Of all that the database holds (SDatabase::Digest), so that a slot that has been written since
  // it was read (by hand, or by another copy on a home that has no lock) is told even from a like
  // save.
  uint64_t digest = 0;

  bool operator==(const SSaveGameInfo&) const = default;
};

// How a save went.
enum class SaveOutcome {
  Saved,
  // The slot holds the game, but the disk failed to make its folder sure of it: a power cut may
  // yet bring back what the slot held before.
  Unsure,
  // The slot holds what it held before.
  NotSaved,
};

// How a save went, and what in the home folder kept it from going well.
struct SaveResult {
  SaveOutcome outcome = SaveOutcome::Saved;
  // Unless it is saved, what went wrong in the home folder (WriteCause). Its text is empty when
  // nothing there did, as for a game that no record can hold.
  WriteCause cause;
  std::string folder;  // The home folder's path, when there is a cause.

  // True when the slot holds the game that was saved, made sure of or not.
  explicit operator bool() const { return outcome != SaveOutcome::NotSaved; }
};

// How starting or loading a game went.
struct GameStart {
  std::string error;  // For the player; empty when all is well.

  bool Ok() const { return error.empty(); }
};

// Starts, saves and loads games.
class SavedGames {
 public:
  // Written when the application ends.
  static constexpr int kAutoSaveSlot = 0;
  static constexpr int kFirstPlayerSlot = 1;
  static constexpr int kPlayerSlotCount = 4;

  virtual ~SavedGames() = default;

  // Nothing for a slot that is empty. One whose database cannot be read is damaged: it is not
  // empty, and saving over it loses what it holds.
  virtual std::optional<SSaveGameInfo> ReadSlotInfo(int slot) = 0;
  [[nodiscard]] virtual SaveResult SaveGame(int slot) = 0;
  // True when the slot is empty afterwards.
  [[nodiscard]] virtual bool DeleteGame(int slot) = 0;

  // Both set the open dialog's text and total and step it, leave every suspended screen, and reset
  // the tables, so that nothing that pointed into the worlds stays valid. On success the caller
  // switches to the game screen, for a new game with NewGameParams. On failure it shows the error
  // and goes to the main menu; a slot that is refused at first sight leaves the running game as it
  // is.
  [[nodiscard]] virtual GameStart NewGame(const NewCharacter& character,
                                          SDialogLoading& progress) = 0;
  [[nodiscard]] virtual GameStart LoadSavedGame(int slot, SDialogLoading& progress) = 0;
};

// A screen with a record of its own in a saved game.
class SavedScreen {
 public:
  virtual ~SavedScreen() = default;

  virtual void Serialize(SStream& stream, int version) = 0;
};
