#pragma once

#include "world/roles/window_view.h"

class Motion;
struct PlayerPosition;
struct SViewGrid;

// The player in the window, as maps and their objects see it.
class WindowRoles final : public PlayerInWindow {
 public:
  WindowRoles(SViewGrid& grid, PlayerPosition& position, Motion& motion)
      : grid_(grid), position_(position), motion_(motion) {}

  Point GetPlayerSquare() const override;
  int GetPlayerAngle() const override;
  bool IsStepping() const override;
  int DistanceVolume(Point at) const override;
  SViewMonster& GetMonsterSprite(int viewSlot) override;

 private:
  SViewGrid& grid_;
  PlayerPosition& position_;
  Motion& motion_;
};
