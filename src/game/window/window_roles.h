#pragma once

#include "script/roles/script_window.h"
#include "world/roles/window_view.h"

class Motion;
class NearbyMonsters;
class Sky;
class SquareWindow;
class ViewBuilder;
struct GameContext;
struct PlayerPosition;
struct SViewGrid;

// The player in the window, as maps and their objects see it, and the window as scripts see it.
class WindowRoles final : public PlayerInWindow, public ScriptWindow {
 public:
  WindowRoles(const GameContext& context, SViewGrid& grid, PlayerPosition& position, Motion& motion,
              SquareWindow& window, ViewBuilder& builder, Sky& sky, NearbyMonsters& nearby)
      : context_(context),
        grid_(grid),
        position_(position),
        motion_(motion),
        window_(window),
        builder_(builder),
        sky_(sky),
        nearby_(nearby) {}

  Point GetPlayerSquare() const override;
  int GetPlayerAngle() const override;
  bool IsStepping() const override;
  int DistanceVolume(Point at) const override;
  SViewMonster& GetMonsterSprite(int viewSlot) override;

  std::optional<Point> LocalSquare(const SMap& map, Point at) const override;
  SMapSquare* EditSquare(Point at) override;
  WindowPlace SquareOfObject(const SMap& map, const SResourceEx& instance) const override;
  const SMapObjectType* TypeOfObject(const SMap& map, const SResourceEx& instance) const override;
  void LoadMonsterType(const SMonsterType& type) override;
  int SetMoodAround(int distance, bool hostile) override;
  void QueueSquareUpdate(const WindowPlace& place) override;
  void ApplySquareUpdates() override;
  void RefreshViewSettings() override;

 private:
  const GameContext& context_;
  SViewGrid& grid_;
  PlayerPosition& position_;
  Motion& motion_;
  SquareWindow& window_;
  ViewBuilder& builder_;
  Sky& sky_;
  NearbyMonsters& nearby_;
};
