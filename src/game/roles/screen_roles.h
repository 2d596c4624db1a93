#pragma once

#include <string_view>

#include "core/geometry/geometry.h"
#include "data/game_time.h"
#include "data/roles/message_sink.h"
#include "data/script/move_mode.h"

class SMap;
class SWorldDb;
struct SMapSquare;

// What other screens, the game's dialogs and the widgets may ask of a game. Each role is
// implemented by the component that owns its state; GameContext carries them.

// A place in any of the worlds: a square of the window, as it lies when that map is current.
struct WorldPlace {
  SWorldDb* world = nullptr;
  SMap* map = nullptr;
  Point square;
  int facing = 0;
};

// Whether silencing the surroundings pauses the music as well.
enum class Music { PlaysOn, Pauses };

// Whether there is a game to go back to. The game screen knows.
class GameInProgress {
 public:
  virtual ~GameInProgress() = default;

  // A game has been started or loaded, and its player is alive.
  virtual bool IsGameInProgress() const = 0;
};

// The fight, as the monsters' rounds keep it.
class ThreatWatch {
 public:
  virtual ~ThreatWatch() = default;

  // A fight is going on, or has only just ended.
  virtual bool IsUnderThreat() const = 0;
};

// The squares of the window around the player. Squares are the window's, and the look-ups answer
// null for what is not there.
class PlayerPlace {
 public:
  virtual ~PlayerPlace() = default;

  virtual SMap* GetCurrentMap() const = 0;
  virtual const SMapSquare* GetSquare(Point at) const = 0;
  virtual bool IsSquareExplored(Point at) const = 0;
};

// Journeys that a dialog sends the player on.
class PlayerTravel {
 public:
  virtual ~PlayerTravel() = default;

  // `target` names a map object. With MoveMode::None these move the player and draw the screen at
  // once; any other mode is queued.
  virtual void TeleportTo(std::string_view target, MoveMode mode) = 0;
  virtual void MoveToPosition(const WorldPlace& place, MoveMode mode) = 0;
};

// The game's clock.
class PlayTime {
 public:
  virtual ~PlayTime() = default;

  virtual GameTime GetTime() const = 0;
  // Skips what happens on the hour, and rolls the weather anew.
  virtual void PassTime(int hours) = 0;
  // Brings the sky, the people in the streets and the look of every square up to the hour.
  virtual void RefreshSurroundings() = 0;
};

// Messages, which open over the view when the game screen comes to them.
class GameMessages {
 public:
  virtual ~GameMessages() = default;

  virtual void QueueMessage(std::string_view text) = 0;
  // Lines in a row of the same style share a box.
  virtual void AddMessageLine(std::string_view text, MessageStyle style) = 0;
  virtual bool HasMessageQueued() const = 0;
};

// What a screen that was opened from an object of the map tells the game on its way back.
class Visits {
 public:
  virtual ~Visits() = default;

  // Tells the object of the script engine's context that the items of its container have changed.
  virtual void RunItemEvents(SMap& map) = 0;
  // True once after a conversation or an interior was reached through the door of a house.
  [[nodiscard]] virtual bool TakeCityDoorMark() = 0;
};

// The surroundings' sounds and the music.
class GameSound {
 public:
  virtual ~GameSound() = default;

  virtual void StopAmbientSounds(Music music) = 0;
  // Plays, or resumes, the current screen's SState::MusicName.
  virtual void ChooseMusic() = 0;
  virtual void StopMusicStream() = 0;
};
