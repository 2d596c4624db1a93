#pragma once

#include "core/geometry/geometry.h"
#include "script/roles/script_window.h"

class Motion;
class SquareWindow;
class ViewChange;
struct GameContext;
struct PlayerPosition;
struct SMonster;
struct SMonsterType;
struct SViewGrid;
struct WorldContext;

// Whether a monster has its square to itself, or else which of the two places it takes.
enum class SquareShare { Alone, First, Second };

// The monsters and people within sight: where their sprites stand, their animation and their mood.
class NearbyMonsters final : public MonsterMoods {
 public:
  // How far from the player, in squares, monsters are alive.
  static constexpr int kReach = 7;

  NearbyMonsters(const GameContext& context, SViewGrid& grid, WorldContext& world,
                 ViewChange& viewChange, PlayerPosition& position, Motion& motion,
                 SquareWindow& window)
      : context_(context),
        grid_(grid),
        world_(world),
        viewChange_(viewChange),
        position_(position),
        motion_(motion),
        window_(window) {}

  void Reset();

  // Places the sprites for the player's present view, and chooses their pictures.
  void UpdateMonstersAround();
  // The place inside that square for a monster of the type.
  Point PlaceMonsterSprite(Point at, const SMonsterType& type, SquareShare share) const;
  SquareShare ShareOf(Point at, const SMonster& monster) const;

  // Animates those that are idle, or those that are doing something, or both.
  void TickMonstersAround(bool idle, bool acting);
  bool AnyMonsterAnimating() const;

  // Answers how many it changed. Those that scripts know by name keep their mood.
  int SetMoodAround(int reach, bool hostile) override;
  int CountPeopleAround(int reach) const;
  // Whether something hostile is that near; within the whole reach it is too near for a rest.
  bool MonstersAround(int reach = kReach) const;

  // The voice that is heard now and then. The first offer is taken, and later ones by chance.
  void OfferVoice(const SMonsterType& type, Point at);
  void ClearVoice() { voiceType_ = nullptr; }
  bool HasVoice() const { return voiceType_ != nullptr; }
  void PlayVoice();

 private:
  const GameContext& context_;
  SViewGrid& grid_;
  WorldContext& world_;
  ViewChange& viewChange_;
  PlayerPosition& position_;
  Motion& motion_;
  SquareWindow& window_;
  const SMonsterType* voiceType_ = nullptr;
  Point voiceSquare_;
};
