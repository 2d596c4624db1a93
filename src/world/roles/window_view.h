#pragma once

#include "core/geometry/geometry.h"

class SMap;
struct SMapSquare;

// The window of squares around the player, in window coordinates.
class WindowView {
 public:
  virtual ~WindowView() = default;

  // Null before the first map is entered.
  [[nodiscard]] virtual SMap* GetCurrentMap() const = 0;
  // Null outside the window.
  [[nodiscard]] virtual const SMapSquare* GetSquare(Point at) const = 0;
};

// The player's place in the window, and the step under way.
class PlayerInWindow {
 public:
  virtual ~PlayerInWindow() = default;

  [[nodiscard]] virtual Point GetPlayerSquare() const = 0;
  // 0..359, anticlockwise from north.
  [[nodiscard]] virtual int GetPlayerAngle() const = 0;
  [[nodiscard]] virtual bool IsStepping() const = 0;
  // 1..10, for a sound that comes from that square.
  [[nodiscard]] virtual int DistanceVolume(Point at) const = 0;
};
