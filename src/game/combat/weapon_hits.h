#pragma once

#include "core/geometry/geometry.h"

class MonsterRounds;
class SquareEvents;
class SquareWindow;
class TargetBoxes;
class ViewBuilder;
struct GameContext;
struct MonsterInPlay;
struct PlayerPosition;
struct SFpsItem;
struct SMonster;
struct SMonsterType;
struct WorldContext;

// A blow or a shot of the player, as it arrives.
struct Blow {
  // The pictures of what strikes, which have the sounds of a hit. Either may be null.
  const SFpsItem* weapon = nullptr;
  const SFpsItem* secondWeapon = nullptr;
  int reductionPercent = 0;
};

// Lands the blows and the missiles on the monsters and the objects of the window's squares.
class WeaponHits {
 public:
  WeaponHits(const GameContext& context, WorldContext& world, PlayerPosition& position,
             SquareWindow& window, TargetBoxes& targets, ViewBuilder& builder,
             MonsterRounds& rounds, SquareEvents& squareEvents)
      : context_(context),
        world_(world),
        position_(position),
        window_(window),
        targets_(targets),
        builder_(builder),
        rounds_(rounds),
        squareEvents_(squareEvents) {}

  // Strikes the selected monster on that window square, or else its objects. The monsters then
  // get their round.
  void HitSquareAt(Point at, const Blow& blow);
  // A monster's missile has met another monster on its way.
  void MissileHitsMonster(const MonsterInPlay& shooter, Point at);

 private:
  // Rolls the blow, and tells the script engine of it. `target` is null for an object.
  int DealBlow(const Blow& blow, const SMonsterType* target);
  void SoundBlow(const Blow& blow, Point at, bool struck);
  void HitObjects(Point at, const Blow& blow);
  void HitMonster(Point at, const Blow& blow);
  // No script runs for a monster that another has shot, and the player gains nothing by its death.
  void WoundByStrayShot(SMonster& victim, Point at);

  const GameContext& context_;
  WorldContext& world_;
  PlayerPosition& position_;
  SquareWindow& window_;
  TargetBoxes& targets_;
  ViewBuilder& builder_;
  MonsterRounds& rounds_;
  SquareEvents& squareEvents_;
};
