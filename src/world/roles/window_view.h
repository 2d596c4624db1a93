#pragma once

#include "core/geometry/geometry.h"

class SMap;
struct SMapSquare;
struct SViewMonster;

// The window of squares around the player, in window coordinates.
class WindowView {
 public:
  virtual ~WindowView() = default;

  // Null before the first map is entered.
  [[nodiscard]] virtual SMap* GetCurrentMap() const = 0;
  // Null outside the window.
  [[nodiscard]] virtual const SMapSquare* GetSquare(Point at) const = 0;
};

// The player's place in the window, and the view that the player looks at.
class PlayerInWindow {
 public:
  virtual ~PlayerInWindow() = default;

  [[nodiscard]] virtual Point GetPlayerSquare() const = 0;
  // 0..359, anticlockwise from north.
  [[nodiscard]] virtual int GetPlayerAngle() const = 0;
  [[nodiscard]] virtual bool IsStepping() const = 0;
  // 1..10, for a sound that comes from that square.
  [[nodiscard]] virtual int DistanceVolume(Point at) const = 0;
  // The record of a monster's view slot. Slot 0 is one that is never drawn.
  [[nodiscard]] virtual SViewMonster& GetMonsterSprite(int viewSlot) = 0;
};
