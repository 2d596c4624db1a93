/*
 * Declares the two calls that turn a shooter and its ammunition into an action, which then runs
 * the flight by itself. The class holds only references, and the actions that it starts keep
 * several of them, so those objects must outlive both.
 */
#pragma once

#include <string_view>

#include "core/geometry/geometry.h"

class ActionList;
class Hands;
class NearbyMonsters;
class SMap;
class SquareWindow;
class WeaponHits;
class Weather;
struct GameContext;
struct PlayerPosition;
struct SItem;
struct SItemType;
struct SMonster;
struct SViewGrid;
struct WorldContext;

// Sends the missiles off: the player's arrows, bolts and throwing weapons, and the monsters'.
class Missiles {
 public:
  Missiles(const GameContext& context, WorldContext& world, SViewGrid& grid,
           PlayerPosition& position, const Weather& weather, const SquareWindow& window,
           const NearbyMonsters& nearby, const Hands& hands, WeaponHits& hits, ActionList& actions)
      : context_(context),
        world_(world),
        grid_(grid),
        position_(position),
        weather_(weather),
        window_(window),
        nearby_(nearby),
        hands_(hands),
        hits_(hits),
        actions_(actions) {}

  // The ammunition must have a type, as it is read without a test. One charge is used at once,
  // before the missile has hit anything.
  void QueuePlayerMissile(SItem& ammunition);
  // The action keeps the shooter as a handle and not as a pointer. The palette named here replaces
  // the one that comes with the missile's picture.
  void QueueMonsterMissile(SMap& map, const SMonster& shooter, Point from, int direction,
                           const SItemType& missile, std::string_view paletteName);

 private:
  const GameContext& context_;
  WorldContext& world_;
  SViewGrid& grid_;
  PlayerPosition& position_;
  const Weather& weather_;
  const SquareWindow& window_;
  const NearbyMonsters& nearby_;
  const Hands& hands_;
  WeaponHits& hits_;
  ActionList& actions_;
};
