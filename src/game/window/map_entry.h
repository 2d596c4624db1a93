#pragma once

#include "script/roles/script_window.h"

class GameClock;
class NearbyMonsters;
class SWorldDb;
class Sky;
class SquarePlacement;
class SquareWindow;
class ViewAnimator;
class ViewBuilder;
struct GameContext;
struct PlayerPosition;
struct SMonsterType;
struct SViewGrid;
struct WorldContext;

// Brings a map into the window, and the pictures and sounds of what is in it.
class MapEntry final : public MonsterLoading {
 public:
  MapEntry(const GameContext& context, SViewGrid& grid, WorldContext& world,
           PlayerPosition& position, GameClock& clock, SquareWindow& window,
           SquarePlacement& placement, ViewBuilder& builder, ViewAnimator& animator, Sky& sky,
           NearbyMonsters& nearby)
      : context_(context),
        grid_(grid),
        world_(world),
        position_(position),
        clock_(clock),
        window_(window),
        placement_(placement),
        builder_(builder),
        animator_(animator),
        sky_(sky),
        nearby_(nearby) {}

  // Loads the current map of the current world into the window, with its pictures and sounds, and
  // builds the view. Set the player's square first. Without a current map it does nothing.
  void EnterMap();

  // Makes the pictures and sounds of the types that are marked as used resident, and releases the
  // others.
  void LoadUsedTypes();
  // For a monster that a script brings later.
  void LoadMonsterType(const SMonsterType& type) override;

 private:
  void ForgetUsedTypes();
  void LoadWindow(SWorldDb& world);
  void BuildView();

  const GameContext& context_;
  SViewGrid& grid_;
  WorldContext& world_;
  PlayerPosition& position_;
  GameClock& clock_;
  SquareWindow& window_;
  SquarePlacement& placement_;
  ViewBuilder& builder_;
  ViewAnimator& animator_;
  Sky& sky_;
  NearbyMonsters& nearby_;
};
