#pragma once

#include <optional>

#include "core/geometry/geometry.h"
#include "script/square_update.h"

class SMap;
class SMapObjectType;
struct SMapSquare;
struct SMonsterType;
struct SResourceEx;

// What scripts need of the window of squares, beyond what maps and their objects need.
class ScriptWindow {
 public:
  virtual ~ScriptWindow() = default;

  // The window square of a map's own square. Nothing when the window does not show it, which goes
  // for every square of a whole map other than the current one.
  [[nodiscard]] virtual std::optional<Point> LocalSquare(const SMap& map, Point at) const = 0;
  // Null outside the window.
  [[nodiscard]] virtual SMapSquare* EditSquare(Point at) = 0;
  // These two are only asked about an instance whose square is in the window. The type is null
  // when no square holds the instance.
  [[nodiscard]] virtual WindowPlace SquareOfObject(const SMap& map,
                                                   const SResourceEx& instance) const = 0;
  [[nodiscard]] virtual const SMapObjectType* TypeOfObject(const SMap& map,
                                                           const SResourceEx& instance) const = 0;
};

// The view's queue of squares to be drawn anew, which scripts fill as they change squares.
class SquareUpdates {
 public:
  virtual ~SquareUpdates() = default;

  // A place to be drawn anew by the next ApplySquareUpdates.
  virtual void QueueSquareUpdate(const WindowPlace& place) = 0;
  // Draws the queued places anew.
  virtual void ApplySquareUpdates() = 0;
};

// The sky and the fog of the current map.
class ScriptSky {
 public:
  virtual ~ScriptSky() = default;

  // The fog of the current map has changed.
  virtual void SetUpSky() = 0;
};

// The pictures and sounds of the monster types in the window.
class MonsterLoading {
 public:
  virtual ~MonsterLoading() = default;

  // A monster of that type has appeared, perhaps the first on this map: loads its pictures and
  // sounds.
  virtual void LoadMonsterType(const SMonsterType& type) = 0;
};

// The mood of the monsters around the player.
class MonsterMoods {
 public:
  virtual ~MonsterMoods() = default;

  // Makes the monsters within that distance hostile or peaceful, and counts those it changed.
  virtual int SetMoodAround(int distance, bool hostile) = 0;
};
