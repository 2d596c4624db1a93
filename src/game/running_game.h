#pragma once

#include <string_view>

#include "core/geometry/geometry.h"
#include "data/game_time.h"
#include "data/script/move_mode.h"
#include "game/motion/player_position.h"

class SMap;
class SWorldDb;
struct SMapSquare;
struct SResourceEx;

// A place in any of the worlds: a square of the window, as it lies when that map is current.
struct WorldPlace {
  SWorldDb* world = nullptr;
  SMap* map = nullptr;
  Point square;
  int facing = 0;
};

// Whether silencing the surroundings pauses the music as well.
enum class Music { PlaysOn, Pauses };

// What other screens, the game's dialogs and the widgets may ask of the game screen.
class RunningGame {
 public:
  virtual ~RunningGame() = default;

  // A game has been started or loaded, and its player is alive.
  virtual bool IsGameInProgress() const = 0;
  // A fight is going on, or has only just ended.
  virtual bool IsUnderThreat() const = 0;

  // The place. Squares are the window's, and the look-ups answer null for what is not there.

  virtual SMap* GetCurrentMap() const = 0;
  virtual const PlayerPosition& GetPosition() const = 0;
  virtual const SMapSquare* GetSquare(Point at) const = 0;
  virtual SResourceEx* GetObjectAt(Point at, int id) const = 0;
  virtual bool IsSquareExplored(Point at) const = 0;

  // `target` names a map object. With MoveMode::None these move the player and draw the screen at
  // once; any other mode is queued.
  virtual void TeleportTo(std::string_view target, MoveMode mode) = 0;
  virtual void MoveToPosition(const WorldPlace& place, MoveMode mode) = 0;

  // Time.

  virtual GameTime GetTime() const = 0;
  virtual void PassTime(int hours) = 0;
  // Brings the sky, the people in the streets and the look of every square up to the hour.
  virtual void RefreshSurroundings() = 0;

  // Messages, which open over the view when the game screen comes to them.

  virtual void QueueMessage(std::string_view text) = 0;
  // An emphasised line; lines in a row share a box.
  virtual void AddMessageLine(std::string_view text) = 0;
  virtual bool HasMessageQueued() const = 0;

  // Tells the object of the script engine's context that the items of its container have changed.
  virtual void RunItemEvents(SMap& map) = 0;
  // True once after a conversation or an interior was reached through the door of a house.
  [[nodiscard]] virtual bool TakeCityDoorMark() = 0;

  // Sound.

  virtual void StopAmbientSounds(Music music) = 0;
  // Plays, or resumes, the current screen's SState::MusicName.
  virtual void ChooseMusic() = 0;
  virtual void StopMusicStream() = 0;
};
